#pragma once

namespace Halvesk {

/// What is seen and heard when the gate falls.
class IGateExplosionController {
public:
    virtual void DestroyCity() = 0;

protected:
    ~IGateExplosionController() = default;
};

} // namespace Halvesk
