#pragma once

namespace Halvesk {

struct MainMenuAnchors;

/// Everything in the main menu that leads to other players: regions, the room browser, passwords, room creation,
/// private servers, the arcade's auto-join, the disconnection notice's trigger and the voice client. Call it after the
/// menu's own windows are listed, and before its start-up is added.
void AddLobbyWindows(const MainMenuAnchors& menu);

} // namespace Halvesk
