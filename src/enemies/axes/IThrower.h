#pragma once

#include "platform/math/Vector.h"

namespace Halvesk {

/// Something that an enemy throws. Every client launches and flies its own copy.
class IThrower {
public:
    virtual ~IThrower() = default;

    virtual void SetThrowDirection(const Vector3& throwDirection) = 0;
};

} // namespace Halvesk
