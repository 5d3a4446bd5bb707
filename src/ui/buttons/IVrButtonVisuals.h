#pragma once

namespace Halvesk {

/// The look of a button under a pointer.
class IVrButtonVisuals {
public:
    virtual void ChangeVisualsOnButtonActivation() = 0;
    virtual void ChangeVisualsOnButtonDeactivation() = 0;

protected:
    ~IVrButtonVisuals() = default;
};

} // namespace Halvesk
