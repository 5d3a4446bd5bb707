/*
 * Creates flame and ember particles that stay silent until a killing spree controller raises them,
 * and a switcher that is given the bows of both hand sets to place them on. The player's dominance
 * switcher must be set before this runs.
 */
#include "content/templates/player/StreakFlames.h"

#include "archery/bow/BowToPlatformAdjuster.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "player/PlayerController.h"
#include "pvp/kills/KillingSpreeController.h"
#include "pvp/kills/KillingSpreeEffectPlaceSwitcher.h"

namespace Halvesk {
namespace {

// Both lookups are used unchecked, so the bow hand must already hold its adjuster, active or not.
Ref<MeshRenderer> BowOf(const HandSetAnchors& set) {
    return set.bowHand.GetInChildren<BowToPlatformAdjuster>(Inactive::Include)->bowMeshRenderer;
}

} // namespace

void AddStreakFlames(const PlayerAnchors& anchors, PlayerController& player) {
    SceneObject& flames = anchors.rightHanded.root.AddChild("StreakFlames");
    // Small flames and embers licking the limbs; the controller sets how many.
    ParticleSettings fire = Particles::Fire(0.22f);
    // With no rate and no start on enabling, showing the flames emits nothing by itself.
    fire.rate = 0;
    fire.radius = 0.02f;
    fire.minDrift = Axis::Up * 0.3f;
    fire.maxDrift = Axis::Up * 0.6f;
    fire.maxParticles = 400;
    fire.playsWhenEnabled = false;
    ParticleSettings embers = Particles::Motes(Palette::Gold, 0.1f);
    embers.rate = 0;
    embers.maxParticles = 200;
    embers.playsWhenEnabled = false;

    auto& streak = player.Object().Add<KillingSpreeController>();
    streak.vivePlayerPhotonObserver = player;
    streak.effects = {AddParticles(flames, "Flames", fire), AddParticles(flames, "Embers", embers)};

    auto& switcher = player.Object().Add<KillingSpreeEffectPlaceSwitcher>();
    switcher.rightHandedBowRenderer = BowOf(anchors.rightHanded);
    switcher.leftHandedBowRenderer = BowOf(anchors.leftHanded);
    // Both controllers work on the same two particle systems, so the list is filled before it is
    // handed on.
    switcher.meshParticleSystems = streak.effects;
    switcher.effectGameObject = flames;
    switcher.handsDominanceSwitcher = player.handsDominanceSwitcher;
}

} // namespace Halvesk
