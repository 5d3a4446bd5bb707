/*
 * Keeps the handlers in a shared vector that is copied before an edit if anyone else holds it, so
 * Dispatch can walk its snapshot while handlers add or remove others. Lapsed handlers stay in the
 * list until a dispatch or an append to a full list sweeps them out.
 */
#include "platform/scene/Event.h"

#include "platform/scene/Guarded.h"

#include <algorithm>

namespace Halvesk {

void HandlerList::RemoveAll(const Referable* owner) {
    std::erase_if(Editable(), [owner](const Handler& handler) { return handler.owner == owner; });
}

bool HandlerList::HasHandlers() const {
    return handlers && !std::ranges::all_of(*handlers, &Handler::HasLapsed);
}

void HandlerList::Append(Handler handler) {
    std::vector<Handler>& list = Editable();
    if (list.size() == list.capacity()) {
        std::erase_if(list, [](const Handler& old) { return old.HasLapsed(); });
    }
    list.push_back(std::move(handler));
}

void HandlerList::RemoveLast(const void* target, const Callee& callee) {
    std::vector<Handler>& list = Editable();
    const auto match = std::find_if(list.rbegin(), list.rend(), [&](const Handler& handler) {
        return handler.target == target && handler.callee == callee && !handler.HasLapsed();
    });
    if (match != list.rend()) {
        // A reverse iterator's base is one place further on, hence the step: in A, B, A the last A
        // matches and index 2 is erased.
        list.erase(std::next(match).base());
    }
}

void HandlerList::AppendAllOf(const HandlerList& other) {
    // Holding the list makes Append edit a copy if the other event is this one, so the loop stays
    // valid.
    if (const auto added = other.handlers) {
        for (const Handler& handler : *added) {
            Append(handler);
        }
    }
}

void HandlerList::RemoveAllOf(const HandlerList& other) {
    if (const auto removed = other.handlers) {
        for (const Handler& handler : *removed) {
            // Copied handlers share their closure, so its address identifies them, and all copies
            // go; a method has none and loses only its last match.
            if (handler.closure) {
                std::erase_if(Editable(), [&](const Handler& own) { return own.closure == handler.closure; });
            } else {
                RemoveLast(handler.target, handler.callee);
            }
        }
    }
}

void HandlerList::Dispatch(const void* arguments) {
    if (!handlers) {
        return;
    }
    if (std::ranges::any_of(*handlers, &Handler::HasLapsed)) {
        std::erase_if(Editable(), [](const Handler& handler) { return handler.HasLapsed(); });
    }
    const auto snapshot = handlers;
    for (const Handler& handler : *snapshot) {
        // Only a dead owner stops a handler here: one removed during this dispatch is still
        // called.
        if (!handler.owner || handler.ownerExistence.IsAlive()) {
            Guarded(handler.owner, [&] { handler.invoke(handler, arguments); });
        }
    }
}

std::vector<HandlerList::Handler>& HandlerList::Editable() {
    if (!handlers) {
        handlers = std::make_shared<std::vector<Handler>>();
    } else if (handlers.use_count() > 1) {
        handlers = std::make_shared<std::vector<Handler>>(*handlers);
    }
    return *handlers;
}

} // namespace Halvesk
