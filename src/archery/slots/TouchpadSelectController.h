#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Divides a stick's circle into four sectors, counted anticlockwise from the top one.
class TouchpadSelectController : public Component {
public:
    static constexpr int nothingSelectedValue = -1;

    /// On a border the later sector wins.
    int GetSelectedItemIndex(const Vector2& touchpadAxis) const;
};

} // namespace Halvesk
