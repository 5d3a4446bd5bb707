/*
 * Reads the menus' addresses from a data file once and then serves that same copy to all callers.
 */
#include "ui/links/Addresses.h"

#include "platform/storage/Data.h"

namespace Halvesk {
namespace {

Addresses ReadAddresses() {
    const Data file = Data::Load("addresses.json");
    return Addresses{
        .privacyPage = file["privacyPage"].String(),
        .tournamentPrivacyPage = file["tournamentPrivacyPage"].String(),
        .community = file["community"].String(),
        .communityApp = file["communityApp"].String(),
        .promotedProduct = file["promotedProduct"].String(),
    };
}

// The result is dropped, as only the reading matters here.
const DataCheck addressesAreChecked([] { ReadAddresses(); });

} // namespace

const Addresses& Addresses::Get() {
    // Read on the first call; the reference stays valid afterwards, so callers may keep it.
    static const Addresses addresses = ReadAddresses();
    return addresses;
}

} // namespace Halvesk
