#pragma once

#include <string>

namespace Halvesk {

/// The addresses that the menus open outside the game, from data/addresses.json. Any of them may be empty.
struct Addresses {
    std::string privacyPage;
    /// What a player agrees to before he enters a tournament.
    std::string tournamentPrivacyPage;
    std::string community;
    /// Tried before `community`, for those who have its app installed.
    std::string communityApp;
    std::string promotedProduct;

    static const Addresses& Get();
};

} // namespace Halvesk
