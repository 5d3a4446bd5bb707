#pragma once

#include "platform/scene/Component.h"
#include "platform/system/GameState.h"

#include <string>
#include <string_view>

namespace Halvesk {

/// Integers, booleans and texts in the preferences, each tagged with its type and, if wished, encrypted. A value that
/// is damaged, of another type or cannot be decrypted logs an error and reads as the default.
class TypedPrefs {
public:
    enum class Secrecy { Plain, Encrypted };

    /// Without one, nothing encrypted can be written or read.
    static inline std::string passphrase;
    static inline const auto kept = GameState::Initial(passphrase);

    static int GetInt(std::string_view key, int defaultValue = 0);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    /// False, with the error logged and the stored value as it was, when an encrypted value has no passphrase.
    static bool SetInt(std::string_view key, int value, Secrecy secrecy = Secrecy::Plain);
    static bool SetBool(std::string_view key, bool value, Secrecy secrecy = Secrecy::Plain);
    static bool SetString(std::string_view key, std::string_view value, Secrecy secrecy = Secrecy::Plain);
    static void Delete(std::string_view key);
};

/// Gives TypedPrefs the passphrase in the settings folder's file "passphrase", which the first run makes up.
class TypedPrefsSetup : public Component {
    void Awake() override;
};

} // namespace Halvesk
