#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Logs who the local player is: his actor number and the id that the tournaments know him by.
class DebugIDController : public Component {
public:
    void DebugID();
};

/// Marks a development copy of an object. It does nothing.
class DevelopmentController : public Component {};

/// Marks an object whose mesh was to be kept. It does nothing.
class savemesh : public Component {};

} // namespace Halvesk
