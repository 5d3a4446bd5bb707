#pragma once

#include "archery/slots/SlotPostion.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class IAbility;
class Image;

/// One slot of the wheel in a match: its spell, and the cooldown that fills its image.
class SpellInGameSlot : public Component {
public:
    // Set by the template.
    SlotPostion position = SlotPostion::Left;
    Ref<Image> spellImage;
    Ref<Image> cooldownImage;

    /// In seconds.
    float slotCooldown = 0;

    /// The spell on its template.
    Ref<IAbility> Spell() const { return spell; }
    /// The new spell is ready at once.
    void SetSpell(Ref<IAbility> newSpell);

    bool IsCooldownFinished() const { return cooldownTimeLeft <= 0; }
    /// The share of the cooldown that is left.
    float ActualCooldownLeftLevel() const { return slotCooldown > 0 ? cooldownTimeLeft / slotCooldown : 0; }
    void ResetCooldownTime() { cooldownTimeLeft = slotCooldown; }
    void ProcessUpdate();

    bool IsHighlited() const;
    void SetHighlited(bool highlighted);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void SetShown(bool shown);

    Ref<IAbility> spell;
    float cooldownTimeLeft = 0;
};

/// Runs the slots' cooldowns, also while the wheel and its hands are hidden.
class PlayerSpellSlotsUpdater : public Component {
public:
    std::vector<Ref<SpellInGameSlot>> spellInGameSlots;

private:
    void Update() override;
};

} // namespace Halvesk
