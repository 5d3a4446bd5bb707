#pragma once

#include "support/Party.h"

namespace Halvesk {

/// A party's ways through the multiplayer menus. Everybody's clock keeps running while one of them waits, and a wait
/// that comes to nothing throws.
class Friends : public Party {
public:
    using Party::Party;

    void Await(const std::string& what, const std::function<bool()>& condition, float seconds = 30);
    void AwaitButton(Client& player, const std::string& button, float seconds = 30);
    void AwaitLog(Client& player, const std::string& text, int times = 1, float seconds = 30);

    /// From the main menu's first window to the room browser of Europe.
    void OpenBrowser(Client& player);
    /// From the browser into a new room on ElvenTown. A password is two digits.
    void CreateRoom(Client& player, const std::string& password = "", const std::string& map = "ElvenTown");
    /// Refreshes the browser until it lists a room, and presses that room's button.
    void PressJoin(Client& player);
    /// Until the player stands in a match, and has the master's state.
    void AwaitMatch(Client& player);

    /// From launch.
    void Host(Client& player, const std::string& map = "ElvenTown");
    void Join(Client& player);

    static void Type(Client& player, const std::string& keys);
};

} // namespace Halvesk
