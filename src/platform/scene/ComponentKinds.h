#pragma once

#include <span>
#include <typeinfo>

namespace Halvesk {

/// Every class of component that the program adds anywhere, known from its start, whether or not one exists now.
class ComponentKinds {
public:
    static std::span<const std::type_info* const> All();

    /// Called where a component of that class is made; it counts before the program starts.
    template <class T>
    static void Note() {
        static_cast<void>(noted<T>);
    }

private:
    static bool Record(const std::type_info& type);

    template <class T>
    static inline const bool noted = Record(typeid(T));
};

} // namespace Halvesk
