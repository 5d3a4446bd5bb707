#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace Halvesk {

/// Tells whether the Lifespan it came from still lasts. It stays safe to ask for ever.
class Lifetime {
public:
    bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Lifespan;

    /// The current generation of every slot. Slot 0 is never handed out and never matches.
    static constinit std::uint32_t* generations;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// A stretch of time that others can watch: an object's existence, a component's being enabled. It begins when it
/// is first watched, and can begin anew after it has ended.
class Lifespan {
public:
    constexpr Lifespan() = default;
    Lifespan(const Lifespan&) = delete;
    Lifespan& operator=(const Lifespan&) = delete;
    ~Lifespan() { End(); }

    Lifetime Watch();
    void End();

private:
    Lifetime current;
};

/// The base of everything that a Ref can point to.
class Referable {
public:
    Referable() : existence(lifespan.Watch()) {}
    virtual ~Referable() = default;

    Lifetime Existence() const { return existence; }
    /// Names this object in error messages.
    virtual std::string Describe() const;

protected:
    /// Empties every Ref to this object ahead of its destructor.
    void Expire() { lifespan.End(); }

private:
    Lifespan lifespan;
    Lifetime existence;
};

/// Throws, which aborts the running callback (see Guarded.h).
[[noreturn]] void FollowEmptyReference();

/// A weak handle that reads as empty once its object is destroyed. T may be only declared, and may be an interface
/// that a Referable implements. It converts to and from a plain pointer, and compares like one.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) : pointer(object) {
        if (!object) {
            return;
        }
        if constexpr (std::is_base_of_v<Referable, T>) {
            lifetime = object->Existence();
        } else {
            lifetime = dynamic_cast<const Referable&>(*object).Existence();
        }
    }

    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : pointer(other.Get()), lifetime(other.lifetime) {}

    T* Get() const { return lifetime.IsAlive() ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lifetime.IsAlive()) [[unlikely]] {
            FollowEmptyReference();
        }
        return pointer;
    }

    /// The same object as another class or interface; empty when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

private:
    template <class>
    friend class Ref;

    T* pointer = nullptr;
    Lifetime lifetime;
};

} // namespace Halvesk
