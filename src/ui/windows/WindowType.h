#pragma once

namespace Halvesk {

/// The windows that a menu can be asked for. Which object each stands for is up to the menu's transition controller.
enum class WindowType {
    Menu = 0,
    Settings = 1,
    ConfirmationQuit = 2,
    ConfirmationRestart = 3,
    Controls = 4,
    Leaderboards = 5,
    ChoosePlayerNick = 6,
    Tester = 7,
    Singleplayer = 8,
    Multiplayer = 9,
    Connecting = 10,
    SingleplayerChooseLocation = 11,
    FireSpells = 12,
    IceSpells = 13,
    AssignSpells = 14,
    ResetSpells = 15,
    Lock = 16,
    Lobby = 17,
    Tournament = 18,
    MultiplayerChooseLocation = 19,
    MatchSettings = 20,
    Creating = 21,
    PolicyOpened = 22,
    ArcadeOwnerSettings = 23,
    LocalServerSetup = 24,
    ServerCreated = 25,
    JoinServer = 26,
    OculusInitFailed = 27,
    Disconnected = 29,
    Password = 30,
    JoinTournamentConfirmation = 31,
    CommitCompareWarning = 32,
    WaveChooser = 33,
    DarkSpells = 34,
};

} // namespace Halvesk
