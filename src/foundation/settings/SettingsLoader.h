#pragma once

namespace Halvesk {

/// The settings' step of the start-up.
class SettingsLoader {
public:
    static void Initialize() { LoadSettings(); }
    /// Loads the settings, takes the system's language on a first run, and asks the store for the player's name.
    static void LoadSettings();
};

} // namespace Halvesk
