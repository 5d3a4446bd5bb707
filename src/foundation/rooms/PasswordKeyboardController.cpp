#include "foundation/rooms/PasswordKeyboardController.h"

#include "platform/system/Strings.h"
#include "ui/keyboards/VRKeyboardDemo.h"

namespace Halvesk {

void PasswordKeyboardController::Initialize(std::string passwordToUpdate) {
    password = std::move(passwordToUpdate);
    ResetUI();
}

void PasswordKeyboardController::ResetUI() {
    // Clearing the keyboard reports a change, which empties the password.
    const std::string kept = password;
    Clear();
    if (!kept.empty()) {
        keyboard->SetInputFieldLabelValue(kept);
    }
    ShowWarning();
}

void PasswordKeyboardController::ShowWarning() {
    // An empty field has nothing that could be too short, nor has it after a refused password.
    warningOverlay->SetActive(!password.empty() && !IsPasswordLongEnough());
}

bool PasswordKeyboardController::IsPasswordLongEnough() const {
    return CharacterCount(password) >= minPasswordLength;
}

void PasswordKeyboardController::Clear() {
    keyboard->Clear();
}

void PasswordKeyboardController::Enabled() {
    WhileEnabled(keyboard->OnValueChanged, &PasswordKeyboardController::UpdatePassword);
    ResetUI();
}

void PasswordKeyboardController::UpdatePassword() {
    password = keyboard->GetInputFieldLabelValue();
    OnPasswordUpdated(IsPasswordLongEnough(), password);
    ShowWarning();
}

} // namespace Halvesk
