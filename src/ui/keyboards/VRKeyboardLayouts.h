#pragma once

#include "ui/keyboards/VRKeyboardButton.h"

#include <span>
#include <vector>

namespace Halvesk {

/// A keyboard: it labels the keys below it, acts on those that change the layout, and passes the others on.
class VRKeyboardLayout : public VRKeyboardBase {
public:
    /// Only the first call does anything.
    void Init();
    virtual void HandleClick(std::string_view value) { OnVRKeyboardBtnClick(value); }

protected:
    using Keys = std::vector<Ref<VRKeyboardButton>>;

    virtual void SetUpKeys() = 0;
    /// The keys below that object in tree order, initialised and reporting to this keyboard.
    Keys ConnectKeys(const SceneObject& parent);
    /// Keys beyond the table stay as they are.
    static void Label(const Keys& keys, std::span<const std::string_view> table);
};

/// Digits and a backspace.
class VRKeyboardLite : public VRKeyboardLayout {
private:
    void SetUpKeys() override;
};

/// Two pages: the child "KeysLetters", in either case, and the digits of the child "KeysSpecials".
class VRKeyboardExtra : public VRKeyboardLayout {
public:
    void HandleClick(std::string_view value) override;

private:
    void SetUpKeys() override;
    void ChangeSpecialLetters();
    void LowerUpperKeys();

    Ref<SceneObject> keysLetters;
    Ref<SceneObject> keysSpecials;
    Keys letters;
    bool areLettersActive = false;
    bool isLowercase = false;
};

/// One set of keys that is relabelled with small letters, capitals or symbols.
class VRKeyboardFull : public VRKeyboardLayout {
public:
    void HandleClick(std::string_view value) override;

private:
    void SetUpKeys() override;
    void LabelKeys();

    Keys keys;
    bool areLettersActive = true;
    bool isLowercase = true;
};

} // namespace Halvesk
