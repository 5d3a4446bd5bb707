/*
 * Finds the server of a region by going through the fields of regions.json until a name matches,
 * and parses that entry into an address.
 */
#include "platform/network/ServerDirectory.h"

#include "platform/storage/Data.h"

namespace Halvesk {
namespace {

ServerAddress ReadAddress(const Data& entry) {
    std::optional<ServerAddress> address = ServerAddress::Parse(entry.String());
    if (!address) {
        entry.Fail("\"host\" or \"host:port\"");
    }
    return *address;
}

// Parses every entry, so that a malformed address shows even in a region nobody asks for.
const DataCheck regionsAreChecked([] {
    for (const auto& [region, entry] : Data::Load("regions.json").Fields()) {
        ReadAddress(entry);
    }
});

} // namespace

std::optional<ServerAddress> ServerOfRegion(std::string_view region) {
    for (const auto& [name, entry] : Data::Load("regions.json").Fields()) {
        if (name == region) {
            return ReadAddress(entry);
        }
    }
    return std::nullopt;
}

} // namespace Halvesk
