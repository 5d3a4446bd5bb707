#include "platform/network/ServerDirectory.h"

#include "platform/storage/Data.h"

namespace Halvesk {

std::optional<ServerAddress> ServerOfRegion(std::string_view region) {
    const Data regions = Data::Load("regions.json");
    if (!regions.Has(region)) {
        return std::nullopt;
    }
    std::optional<ServerAddress> address = ServerAddress::Parse(regions[region].String());
    if (!address) {
        regions[region].Fail("\"host\" or \"host:port\"");
    }
    return address;
}

} // namespace Halvesk
