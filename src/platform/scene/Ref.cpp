/*
 * Hands out numbered slots whose generation counters tell a Lifetime whether its Lifespan still
 * lasts. Ended slots are used again.
 */
#include "platform/scene/Ref.h"

#include "platform/system/TypeName.h"

#include <stdexcept>
#include <vector>

namespace Halvesk {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> unused;
};

/// Never destroyed: static objects end their lifespans while the process exits.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

// Lets a default Lifetime be asked before the table exists: its generation 0 never equals this 1.
constinit std::uint32_t slotZero = 1;

} // namespace

constinit std::uint32_t* Lifetime::generations = &slotZero;

Lifetime Lifespan::Watch() {
    if (current.slot != 0) {
        return current;
    }
    SlotTable& table = Slots();
    if (table.unused.empty()) {
        current.slot = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(1);
        // Growing the vector may move its storage, so the shared pointer is set anew.
        Lifetime::generations = table.generations.data();
    } else {
        current.slot = table.unused.back();
        table.unused.pop_back();
    }
    current.generation = table.generations[current.slot];
    return current;
}

void Lifespan::End() {
    if (current.slot != 0) {
        // Outdates every Lifetime handed out for this slot: those with generation 1 fail against
        // 2, which the slot's next user gets.
        ++Lifetime::generations[current.slot];
        Slots().unused.push_back(current.slot);
        current = {};
    }
}

std::string Referable::Describe() const {
    return TypeName(typeid(*this));
}

void FollowEmptyReference() {
    throw std::logic_error("followed an empty reference");
}

} // namespace Halvesk
