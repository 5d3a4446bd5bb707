#pragma once

#include "platform/physics/world/Records.h"

namespace Halvesk {

/// Remembers which colliders touched in the last step, and tells their components of entries, stays and exits.
class ContactBook {
public:
    /// Tells both sides at once and says whether the contact is new. A trigger hears first; of two solids, the first.
    bool Report(const Touch& touch);
    /// Reports the exits of the pairs that this step has not reported.
    void EndStep();

private:
    struct Entry {
        /// The two serials, the lower one first.
        std::pair<std::uint64_t, std::uint64_t> key;
        PlacedCollider* lower;
        PlacedCollider* higher;
        bool isTrigger;
    };

    static bool Holds(const std::vector<Entry>& sorted, const Entry& entry);

    std::vector<Entry> before;
    std::vector<Entry> now;
};

} // namespace Halvesk
