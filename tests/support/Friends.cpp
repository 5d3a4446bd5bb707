/*
 * Leads players through the multiplayer menus by clicking and then waiting for what the click
 * should bring. The waits end in Await, which steps until a condition holds or throws. Host has to
 * come before Join, which needs a room to show up in the list in time.
 */
#include "support/Friends.h"

#include <stdexcept>

namespace Halvesk {

void Friends::Await(const std::string& what, const std::function<bool()>& condition, float seconds) {
    if (!StepUntil(condition, seconds)) {
        throw std::runtime_error("waited in vain for " + what);
    }
}

void Friends::AwaitButton(Client& player, const std::string& button, float seconds) {
    Await(
        "the button " + button, [&] { return player.HasButton(button); }, seconds);
}

// Counts matching lines since the player's last ForgetLog, so lines that are already there count
// towards the number.
void Friends::AwaitLog(Client& player, const std::string& text, int times, float seconds) {
    Await(
        "the log line " + text, [&] { return player.Logged(text) >= times; }, seconds);
}

void Friends::OpenBrowser(Client& player) {
    player.Click("Multiplayer");
    player.Click("Connect_eu");
    AwaitButton(player, "Refresh");
}

void Friends::CreateRoom(Client& player, const std::string& password, const std::string& map) {
    player.Click("Create");
    player.Click(map);
    player.Click("Create");
    if (!password.empty()) {
        player.Click("Private");
        player.Click("Next");
        Type(player, password);
    }
    player.Click("Create");
    AwaitMatch(player);
}

// The condition itself clicks Refresh, so the list is asked for anew at each check.
void Friends::PressJoin(Client& player) {
    Await("a room in the list", [&] {
        player.Click("Refresh");
        return player.HasButton("Join");
    });
    player.Click("Join");
}

void Friends::AwaitMatch(Client& player) {
    Await("the match", [&] {
        const std::size_t inRoom = player.Do("room")["players"].size();
        // Each player in the room must have a controller in this player's scene: with 2 in the
        // room and 1 found, the wait goes on. The test for more than 0 matters before the room is
        // entered, when 0 would equal 0.
        return inRoom > 0 && player.Find("PlayerController").size() == inRoom;
    });
    Step(2);
}

void Friends::Host(Client& player, const std::string& map) {
    player.GoToMainMenu();
    OpenBrowser(player);
    CreateRoom(player, "", map);
}

void Friends::Join(Client& player) {
    player.GoToMainMenu();
    OpenBrowser(player);
    PressJoin(player);
    AwaitMatch(player);
}

// Clicks one button per character, so "42" presses 4 and then 2.
void Friends::Type(Client& player, const std::string& keys) {
    for (const char key : keys) {
        player.Click({key});
    }
}

} // namespace Halvesk
