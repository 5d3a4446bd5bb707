#pragma once

#include "platform/scene/Ref.h"

#include <array>
#include <bit>
#include <memory>
#include <tuple>
#include <vector>

namespace Halvesk {

/// The part of an Event that does not depend on its arguments.
class HandlerList {
public:
    /// Removes every handler.
    void Clear() { handlers.reset(); }
    /// Removes every handler of that owner, lambdas included.
    void RemoveAll(const Referable* owner);
    bool HasHandlers() const;

protected:
    /// The bytes of a pointer to a function or to a method.
    using Callee = std::array<std::uintptr_t, 2>;

    struct Handler {
        const Referable* owner = nullptr; ///< None for a free function.
        Lifetime ownerExistence;
        Lifetime subscription; ///< Only counts where there is an owner.
        void* target = nullptr;
        Callee callee{};
        std::shared_ptr<void> closure;
        void (*invoke)(const Handler&, const void* arguments) = nullptr;

        bool HasLapsed() const { return owner && !(subscription.IsAlive() && ownerExistence.IsAlive()); }
    };

    void Append(Handler handler);
    void RemoveLast(const void* target, const Callee& callee);
    void AppendAllOf(const HandlerList& other);
    void RemoveAllOf(const HandlerList& other);
    void Dispatch(const void* arguments);

private:
    std::vector<Handler>& Editable();

    /// Copied on write while a dispatch holds it, so raising an event allocates nothing.
    std::shared_ptr<std::vector<Handler>> handlers;
};

/// Calls its handlers in the order they were added, over a snapshot. A handler takes all the arguments or none, may
/// be added twice, and is never called once its owner is destroyed. Components usually use WhileEnabled.
template <class... Args>
class Event : public HandlerList {
public:
    /// Raises the event.
    void operator()(Args... args) {
        const Arguments arguments{args...};
        Dispatch(&arguments);
    }

    /// Adds a method of the owner, or a lambda that lives as long as the owner.
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        AddWhile(owner->Existence(), owner, std::move(function));
    }

    template <class Owner, class Function>
    void Add(const Ref<Owner>& owner, Function function) {
        Add(&*owner, std::move(function));
    }

    /// Adds a function or a lambda that has no owner.
    template <class Function>
    void Add(Function function) {
        Append(Wrap(std::move(function)));
    }

    /// Like Add, but the handler is also removed when `subscription` ends.
    template <class Owner, class Function>
    void AddWhile(Lifetime subscription, Owner* owner, Function function) {
        Handler handler = Wrap(owner, std::move(function));
        handler.owner = owner;
        handler.ownerExistence = owner->Existence();
        handler.subscription = subscription;
        Append(std::move(handler));
    }

    /// Removes the last match, if there is one.
    template <class Owner, class Class, class Signature>
    void Remove(Owner* owner, Signature Class::*method) {
        RemoveLast(static_cast<Class*>(owner), std::bit_cast<Callee>(method));
    }

    template <class Owner, class Class, class Signature>
    void Remove(const Ref<Owner>& owner, Signature Class::*method) {
        Remove(owner.Get(), method);
    }

    template <class... Parameters>
    void Remove(void (*function)(Parameters...)) {
        RemoveLast(nullptr, {reinterpret_cast<std::uintptr_t>(function)});
    }

    /// Adds or removes the handlers that the other event has at this moment.
    void AddHandlersOf(const Event& other) { AppendAllOf(other); }
    void RemoveHandlersOf(const Event& other) { RemoveAllOf(other); }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Owner, class Class, class Signature>
    static Handler Wrap(Owner* owner, Signature Class::*method) {
        const auto invoke = [](const Handler& handler, const void* arguments) {
            const auto callee = std::bit_cast<Signature Class::*>(handler.callee);
            auto* target = static_cast<Class*>(handler.target);
            if constexpr (std::is_invocable_v<Signature Class::*, Class*, Args&...>) {
                std::apply([&](Args&... args) { (target->*callee)(args...); },
                           *static_cast<const Arguments*>(arguments));
            } else {
                (target->*callee)();
            }
        };
        return {.target = static_cast<Class*>(owner), .callee = std::bit_cast<Callee>(method), .invoke = invoke};
    }

    template <class Function>
    static Handler Wrap(const Referable*, Function function)
        requires(!std::is_member_pointer_v<Function>)
    {
        return Wrap(std::move(function));
    }

    template <class Function>
    static Handler Wrap(Function function) {
        Handler handler;
        if constexpr (std::is_pointer_v<Function>) {
            handler.callee = {reinterpret_cast<std::uintptr_t>(function)};
        }
        handler.closure = std::make_shared<Function>(std::move(function));
        handler.invoke = [](const Handler& self, const void* arguments) {
            auto& callee = *static_cast<Function*>(self.closure.get());
            if constexpr (std::is_invocable_v<Function&, Args&...>) {
                std::apply(callee, *static_cast<const Arguments*>(arguments));
            } else {
                callee();
            }
        };
        return handler;
    }
};

} // namespace Halvesk
