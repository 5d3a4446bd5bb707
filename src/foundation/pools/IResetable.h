#pragma once

namespace Halvesk {

/// A part of a pooled object. It is reset once when the object is made, and each time that goes back to its pool.
class IResetable {
public:
    /// Restores the state in which a fresh copy of the template starts.
    virtual void ResetElement() = 0;

protected:
    ~IResetable() = default;
};

} // namespace Halvesk
