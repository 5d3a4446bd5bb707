/*
 * Labels the keys of three keyboards and sorts their clicks into layout changes and typed text.
 * Init calls SetUpKeys, which connects the keys and labels them from a table. Each click then
 * reaches HandleClick, which either flips a flag and updates the keys or passes the value on to
 * the keyboard's own listeners.
 */
#include "ui/keyboards/VRKeyboardLayouts.h"

#include "platform/system/Log.h"
#include "ui/keyboards/VRKeyboardData.h"

namespace Halvesk {

void VRKeyboardLayout::Init() {
    if (!std::exchange(Initialized, true)) {
        SetUpKeys();
    }
}

VRKeyboardLayout::Keys VRKeyboardLayout::ConnectKeys(const SceneObject& parent) {
    // Inactive keys are included, since a page that is hidden at set-up must be connected as well.
    const Keys keys = parent.GetAllInChildren<VRKeyboardButton>(Inactive::Include);
    for (const Ref<VRKeyboardButton>& key : keys) {
        key->Init();
        key->OnVRKeyboardBtnClick.Add(this, &VRKeyboardLayout::HandleClick);
    }
    return keys;
}

void VRKeyboardLayout::Label(const Keys& keys, std::span<const std::string_view> table) {
    // Stops at the shorter of the two: with 12 keys and a table of 11 labels, the key at index 11
    // is left as it was.
    for (std::size_t place = 0; place < std::min(keys.size(), table.size()); ++place) {
        // That symbol takes the place of the shift key, whose icon it must not wear.
        keys[place]->SetKeyText(table[place], table[place] == "№");
    }
}

void VRKeyboardLite::SetUpKeys() {
    Label(ConnectKeys(Object()), VRKeyboardData::liteSpecials);
}

void VRKeyboardExtra::SetUpKeys() {
    keysLetters = Object().FindChild("KeysLetters");
    keysSpecials = Object().FindChild("KeysSpecials");
    letters = ConnectKeys(*keysLetters);
    Label(ConnectKeys(*keysSpecials), VRKeyboardData::extraSpecials);
    // Both flags start as false, so these two calls flip them to true: the letters show first, in
    // lower case. Before this the letters have no labels from the table.
    ChangeSpecialLetters();
    LowerUpperKeys();
}

void VRKeyboardExtra::HandleClick(std::string_view value) {
    if (value == VRKeyboardData::NUM || value == VRKeyboardData::ABC) {
        ChangeSpecialLetters();
    } else if (value == VRKeyboardData::UP || value == VRKeyboardData::LOW) {
        LowerUpperKeys();
    } else {
        OnVRKeyboardBtnClick(value);
    }
}

void VRKeyboardExtra::ChangeSpecialLetters() {
    areLettersActive = !areLettersActive;
    keysLetters->SetActive(areLettersActive);
    // The pages are switched as opposites, so exactly one of the two is set active.
    keysSpecials->SetActive(!areLettersActive);
}

void VRKeyboardExtra::LowerUpperKeys() {
    isLowercase = !isLowercase;
    Label(letters, isLowercase ? VRKeyboardData::extraLettersLowercase : VRKeyboardData::extraLettersUppercase);
}

void VRKeyboardFull::SetUpKeys() {
    keys = ConnectKeys(Object());
    LabelKeys();
}

void VRKeyboardFull::HandleClick(std::string_view value) {
    Log::Info("Handle Click : {}", value);
    if (value == VRKeyboardData::SYM || value == VRKeyboardData::ABC) {
        areLettersActive = !areLettersActive;
        LabelKeys();
    } else if (value == VRKeyboardData::UP || value == VRKeyboardData::LOW) {
        // The symbols have no shift key, so the case stays as it was while they show, and ABC
        // brings back the letters in that same case.
        isLowercase = !isLowercase;
        LabelKeys();
    } else {
        OnVRKeyboardBtnClick(value);
    }
}

void VRKeyboardFull::LabelKeys() {
    if (areLettersActive) {
        Label(keys, isLowercase ? VRKeyboardData::allLettersLowercase : VRKeyboardData::allLettersUppercase);
    } else {
        Label(keys, VRKeyboardData::allSpecials);
    }
}

} // namespace Halvesk
