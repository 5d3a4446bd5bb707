/*
 * Collects the program's call declarations in two stages. At start-up a class leaves only a
 * function pointer; the first send or lookup then runs those functions, which add their calls
 * under the hash of the name.
 */
#include "platform/network/RemoteCalls.h"

#include "platform/network/protocol/Codec.h"

#include <deque>
#include <unordered_map>

namespace Halvesk::CallRegistry {
namespace {

struct DeclaredCalls {
    std::vector<void (*)()> enlisted;
    // A deque, because adding at its end never moves earlier elements, and byNameHash and
    // declarationOf keep pointers to them.
    std::deque<RemoteCall> calls;
    std::unordered_map<std::uint32_t, std::vector<const RemoteCall*>> byNameHash;
};

/// Classes enlist while the program's statics are initialised, in no known order.
DeclaredCalls& Declared() {
    // Built on first use, so it is ready for whichever class enlists first.
    static DeclaredCalls declared;
    return declared;
}

} // namespace

bool Enlist(void (*declareCalls)()) {
    Declared().enlisted.push_back(declareCalls);
    return true;
}

const RemoteCall& Add(const RemoteCall& call) {
    const RemoteCall& added = Declared().calls.emplace_back(call);
    Declared().byNameHash[Wire::NameHash(call.name)].push_back(&added);
    return added;
}

void DeclareEnlisted() {
    // Empties the list, so each entry runs once.
    for (const auto declareCalls : std::exchange(Declared().enlisted, {})) {
        declareCalls();
    }
}

const std::vector<const RemoteCall*>& Find(std::uint32_t nameHash) {
    static const std::vector<const RemoteCall*> none;
    DeclareEnlisted();
    const auto calls = Declared().byNameHash.find(nameHash);
    return calls == Declared().byNameHash.end() ? none : calls->second;
}

} // namespace Halvesk::CallRegistry
