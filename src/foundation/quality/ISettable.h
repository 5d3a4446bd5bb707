#pragma once

namespace Halvesk {

/// A component that picks its PC or mobile references. Pools call it once on each new object, the main menu on entry.
class ISettable {
public:
    virtual void SetReferences() = 0;

protected:
    ~ISettable() = default;
};

} // namespace Halvesk
