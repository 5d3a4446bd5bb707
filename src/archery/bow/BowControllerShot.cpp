/*
 * Turns a release into a flying arrow. The owner creates a networked arrow where the shown one is
 * nocked, then calls ReleaseArrow on all clients to pose and launch it. If a spell applies, it is
 * created as a second networked object and joined to the arrow through AssignAbility. Both calls
 * carry view ids, and a client that finds no matching part skips the call. Sound and OnShoot are
 * raised locally by AnnounceShot.
 */
#include "archery/arrow/ArrowEnemyHitController.h"
#include "archery/arrow/ArrowFlyController.h"
#include "archery/arrow/OwnedPart.h"
#include "archery/bow/ArrowHandController.h"
#include "archery/bow/BowController.h"
#include "archery/slots/SpellSelectController.h"
#include "archery/spells/AbilityData.h"
#include "archery/spells/Spells.h"
#include "devtools/TesterMenu.h"
#include "foundation/game/GameInfo.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/audio/AudioSource.h"
#include "progression/bonuses/ItemBonusController.h"

namespace Halvesk {
namespace {

/// Full speed on both tiers.
constexpr float autoShootDrawDistance = 1.5f;

// Equipment spells need the bonus switched on and either the single-player mode with spells or
// multiplayer.
bool MayEquipmentCastSpells() {
    return GameInfo::IsEquipmentBonusEnabled &&
           (GameInfoCore::SingleplayerGameMode() == GameInfoCore::SingleplayerGameType::WithSpells ||
            GameInfoCore::GameMode() == GameInfoCore::GameModeType::Multiplayer);
}

Ref<IAbility> RollEquipmentSpell() {
    const AbilityType type = ItemBonusController::GetSpellCast(ItemBonusType::SpellCast);
    return type == AbilityType::None ? nullptr : Spells::Instance()->GetSpellByType(type);
}

} // namespace

void BowController::DeclareCalls(RemoteCalls<BowController>& calls) {
    calls.Add<&BowController::ReleaseArrow>("ReleaseArrow", From::Owner);
    calls.Add<&BowController::AssignAbility>("AssignAbility", From::Owner);
}

void BowController::Shoot() {
    if (IsMine()) {
        // Must come before the return: LaunchArrow reads the pose of the nocked arrow, which
        // ReturnArrowAndHand moves back to the hand.
        LaunchArrow(DrawDistance());
        ReturnArrowAndHand();
    }
    AnnounceShot();
}

void BowController::AutoShoot() {
    if (canAutoShoot && autoShootTimer > TesterMenu::AutoShootFrequency) {
        if (IsMine()) {
            LaunchArrow(autoShootDrawDistance);
        }
        AnnounceShot();
        autoShootTimer = 0;
    }
    // The timer also runs while the input is up, so after a long enough pause the next press
    // shoots at once.
    autoShootTimer += Time::Delta();
}

void BowController::AnnounceShot() {
    BowStringShotSound->Play();
    OnShoot();
}

void BowController::LaunchArrow(float drawDistance) {
    const SceneObject& nocked = *arrowHandController->arrow;
    SceneObject& arrow = *Network::Instantiate(arrowPrefab.Name(), nocked.Position(), nocked.Rotation());

    // An arrow flies along its right axis, or against it if the bow is mirrored by a negative X
    // scale.
    const Vector3 direction = IsMirrored() ? -arrow.Right() : arrow.Right();
    // With the default multiplier, full speed is 100 * 1.7 = 170. A draw of 0.5 units gives 0.5 *
    // 0.75 = 0.375 of that on PC, about 64, and 0.75 on mobile, about 128. PC reaches full speed
    // at 1.33 units, mobile at 0.67.
    const float speed = arrowVelocityMultiplier * SpeedFactor * Clamp01(drawDistance * ArrowVelocityMultiplier());
    Call<&BowController::ReleaseArrow>(To::All, arrow.Get<NetworkView>()->Id(), nocked.Position(), nocked.EulerAngles(),
                                       nocked.LocalScale(), direction * speed);
    AttachSpell(arrow);
}

void BowController::AttachSpell(SceneObject& arrow) {
    // A spell selected by the player comes first and goes on cooldown; equipment is rolled only
    // when none is active.
    if (spellSelectController && spellSelectController->ActiveSpellIndex) {
        spellSelectController->SetSpellOnCooldown();
        InstantiateAblitity(arrow, spellSelectController->GetActiveSpellName());
    } else if (MayEquipmentCastSpells()) {
        if (const Ref<IAbility> spell = RollEquipmentSpell()) {
            InstantiateAblitity(arrow, spell->AbilityData().prefab.Name());
        }
    }
}

void BowController::InstantiateAblitity(SceneObject& arrow, const std::string& templateName) {
    // If the spell cannot be created, the arrow simply flies without one.
    if (const Ref<SceneObject> spell = Network::Instantiate(templateName)) {
        Call<&BowController::AssignAbility>(To::All, arrow.Get<NetworkView>()->Id(), spell->Get<NetworkView>()->Id());
    }
}

void BowController::ReleaseArrow(int arrowViewId, Vector3 position, Vector3 eulerAngles, Vector3 localScale,
                                 Vector3 velocity) {
    const Ref<ArrowFlyController> flight = FindOwnedPart<ArrowFlyController>(arrowViewId, *this);
    if (!flight) {
        return;
    }
    SceneObject& arrow = flight->Object();
    // The scale received is the nocked arrow's local one, so the new arrow is placed under the
    // same seat before it is applied. Position and rotation are set as a world pose and do not
    // depend on the parent.
    arrow.SetParent(arrowAttachPoint);
    arrow.SetPose({position, Euler(eulerAngles)});
    if (IsMirrored()) {
        // The nocked arrow is a mirror image, whose head lies along its left axis.
        arrow.Rotate({0, 180, 0});
        localScale.x = -localScale.x;
    }
    arrow.SetLocalScale(localScale);
    flight->ShootArrow(velocity);
    // Raised after ShootArrow, so listeners receive an arrow that has already been launched.
    OnArrowFire(arrow);
}

void BowController::AssignAbility(int arrowViewId, int spellViewId) {
    const Ref<ArrowEnemyHitController> arrow = FindOwnedPart<ArrowEnemyHitController>(arrowViewId, *this);
    const Ref<IAbility> spell = FindOwnedPart<IAbility>(spellViewId, *this);
    // Either object may be missing on this client, and then the arrow keeps the ability it had.
    if (arrow && spell) {
        arrow->SetAbility(spell);
    }
}

} // namespace Halvesk
