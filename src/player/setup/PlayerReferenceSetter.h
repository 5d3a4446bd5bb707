#pragma once

#include "foundation/quality/ISettable.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class BowToPlatformAdjuster;
class DeathIndicatorEffectController;
class GlovesFader;
class PlayerColorSetter;
class PlayerController;
class PlayerDeathController;
class PlayerDeathControllerNetwork;
class PlayerDeathUIWave;
class PlayerInitializer;
class PlayerMaterialsColorSetter;
class PlayerModelFadingController;

/// The parts of a player that differ between the asset tiers.
struct PlayerReferences {
    Ref<Halvesk::PlayerDeathController> PlayerDeathController;
    Ref<Halvesk::PlayerMaterialsColorSetter> PlayerMaterialsColorSetter;
    /// Seconds for which the deathmatch death indicator shows.
    float timeUntilRespawn = 0;
};

/// Wires the asset tier's parts into the player object.
class PlayerReferenceSetter : public Component, public ISettable {
public:
    // Set by the template.
    Ref<PlayerDeathControllerNetwork> playerDeathControllerNetwork;
    Ref<DeathIndicatorEffectController> deathIndicatorEffectController;
    Ref<PlayerInitializer> playerInitializer;
    Ref<PlayerController> playerController;
    Ref<PlayerColorSetter> playerCollorSetter;
    std::vector<Ref<BowToPlatformAdjuster>> bowAdjusters;
    Ref<GlovesFader> glovesFader;
    Ref<PlayerModelFadingController> playerModelFadingController;
    Ref<PlayerDeathUIWave> playerDeathUIWave;
    PlayerReferences playerReferencesMobile;
    PlayerReferences playerReferencesPC;

    void SetReferences() override;
    void SetReferences(const PlayerReferences& references);
};

} // namespace Halvesk
