#pragma once

namespace Halvesk {

/// A component that shows texts of the string tables and must write them again when the language changes.
class ILocalizable {
public:
    virtual void Localize() = 0;

protected:
    ~ILocalizable() = default;
};

} // namespace Halvesk
