#pragma once

#include "archery/spells/AbilityType.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class LevelUI;
class SpellsMenuController;
class Text;

/// The part of a spellbook page that describes the selected spell.
class SpellsWindowUI : public Component {
public:
    // Set by the scene.
    Ref<SpellsMenuController> spellsMenuController;
    Ref<Text> spellNameText;
    Ref<Text> descriptionText;
    Ref<Text> cooldownText;
    Ref<Text> levelText; ///< The level that the spell needs.
    Ref<LevelUI> levelIndicator;
    Ref<SceneObject> levelInfoGO;
    Ref<SceneObject> useButton;
    Ref<SceneObject> learnButton;
    Ref<Text> spellPointsLeftText;

    /// Makes this the description that the spellbook fills.
    void UpdateWindowReference();
    void SetSpellDesription(AbilityType abilityType);
    void UpdateLevel();
    void UpdateButtonsState(bool state);
    void ShowSpellPoints();

private:
    void Enabled() override;
    void Start() override;

    void EnableUseButton() { useButton->SetActive(true); }
    void ShowRequiredLevel(int requiredLevel);
};

} // namespace Halvesk
