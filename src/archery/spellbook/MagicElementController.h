#pragma once

#include "archery/spells/AbilityType.h"
#include "platform/math/Color.h"
#include "platform/rendering/Texture.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class IAbility;
class Image;
class Text;

/// One spell's card in the spellbook.
class MagicElementController : public Component {
public:
    // Set by the scene.
    Ref<Image> borderImage;
    Ref<Image> arrowImage;
    Ref<Text> spellLevelText;
    Ref<Text> maxSpellLevelText;
    Sprite availableImage;
    Sprite unavailableImage;
    Color activeColor;
    Color learnedColor{0.0627f, 0.4352f, 0.549f, 1};
    Color unlearnedColor;
    Sprite wheelMenuImage;
    Ref<Image> elementImage;
    AbilityType spellName = AbilityType::None;

    /// Of the border and the arrow, while the card is not selected.
    Color inactiveColor;

    /// The spell is learnt, or the player's level allows it.
    bool IsElementAvailable() const { return isElementAvailable; }
    void Highlight();
    void UnHighlight();
    void UpdateVisuals();
    void SetActiveImage();
    void SetNonActiveImage();

    /// The player level that the spell's next level needs; -1 at its highest.
    static int RequiredLevel(const IAbility& spell);
    static bool HasRequiredLevel(const IAbility& spell);
    static bool IsRequiredSpellUnlocked(const IAbility& spell);

private:
    void Awake() override;

    bool isElementAvailable = false;
};

} // namespace Halvesk
