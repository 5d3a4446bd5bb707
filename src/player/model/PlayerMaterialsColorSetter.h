#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/scene/Component.h"
#include "player/model/PlayerColorSettings.h"

#include <vector>

namespace Halvesk {

class EquipmentChanger;
class PlayerController;
class Renderer;

/// Dresses a player's model in its slot's materials, or in a ghost's. Each asset tier has its own way.
class PlayerMaterialsColorSetter : public Component, public IResetable {
public:
    /// True when the model shows its normal materials, which can fade; false for a ghost's.
    Event<bool> OnMaterialsChanged;
    Event<> OnMaterialsInitialized;

    // Set by the template.
    Ref<PlayerController> playerController;
    std::vector<Ref<Renderer>> gauntletRenderers;
    std::vector<Ref<Renderer>> gauntletViveKnucklesWMRRenderers;
    Ref<Renderer> torso;
    MaterialRef torsoInitialMaterial;
    Ref<EquipmentChanger> equipmentChanger;

    /// Takes effect once the player's helmet is known.
    void InitializeMaterials();
    /// Takes effect once the materials are initialised.
    void SetIsUsingGhostMaterialsAsync(bool isUsingGhostMaterials);
    void ResetElement() override;
    /// Collects the gauntlets below this object's parent, by their name.
    void GetRenderers();

protected:
    virtual void Dress(bool isGhost) = 0;

    // Known once the materials are initialised.
    Ref<Renderer> helmet;
    MaterialRef helmetInitialMaterial;
    const PlayerColorSettings* colors = nullptr;

private:
    Routine InitializeOnceEquipped();

    bool areMaterialsInitialized = false;
    RoutineHandle waitingSwitch;
};

/// One ghost material for the whole model.
class PlayerMaterialsColorSetterMobile : public PlayerMaterialsColorSetter {
public:
    MaterialRef deathMaterial;

private:
    void Dress(bool isGhost) override;
};

/// A ghost material for each part.
class PlayerMaterialsColorSetterPC : public PlayerMaterialsColorSetter {
public:
    MaterialRef torsoDeathMaterial;
    MaterialRef helmetDeathMaterial;
    MaterialRef gauntletGhostMaterial;
    std::vector<MaterialRef> gauntletGhostMaterials;

private:
    void Dress(bool isGhost) override;
};

} // namespace Halvesk
