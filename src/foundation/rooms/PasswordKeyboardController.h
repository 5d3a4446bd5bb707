#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

class VRKeyboardDemo;

/// Turns a keyboard into a password field that warns while it holds a text that is too short.
class PasswordKeyboardController : public Component {
public:
    /// Whether the password is long enough, and the password.
    Event<bool, const std::string&> OnPasswordUpdated;

    int minPasswordLength = 4;
    Ref<VRKeyboardDemo> keyboard;
    Ref<SceneObject> warningOverlay;

    /// Shows that password on the keyboard.
    void Initialize(std::string passwordToUpdate);
    void ResetUI();
    bool IsPasswordLongEnough() const;
    void Clear();

private:
    void Enabled() override;
    void UpdatePassword();
    void ShowWarning();

    std::string password;
};

} // namespace Halvesk
