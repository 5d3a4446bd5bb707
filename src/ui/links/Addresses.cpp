#include "ui/links/Addresses.h"

#include "platform/storage/Data.h"

namespace Halvesk {

const Addresses& Addresses::Get() {
    static const Addresses addresses = [] {
        const Data file = Data::Load("addresses.json");
        return Addresses{
            .privacyPage = file["privacyPage"].String(),
            .community = file["community"].String(),
            .communityApp = file["communityApp"].String(),
            .promotedProduct = file["promotedProduct"].String(),
        };
    }();
    return addresses;
}

} // namespace Halvesk
