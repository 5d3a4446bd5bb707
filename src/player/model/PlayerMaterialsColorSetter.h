#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/scene/Component.h"
#include "player/model/PlayerColorSettings.h"

#include <vector>

namespace Halvesk {

class EquipmentChanger;
class PlayerController;
class MeshRenderer;

/// Dresses a player's model in its slot's materials, or in a ghost's. Each asset tier has its own way.
class PlayerMaterialsColorSetter : public Component, public IResetable {
public:
    /// True when the model shows its normal materials, which can fade; false for a ghost's.
    Event<bool> OnMaterialsChanged;
    Event<> OnMaterialsInitialized;

    // Set by the template.
    Ref<PlayerController> playerController;
    std::vector<Ref<MeshRenderer>> gauntletRenderers;
    std::vector<Ref<MeshRenderer>> gauntletViveKnucklesWMRRenderers;
    Ref<MeshRenderer> torso;
    SharedMaterial torsoInitialMaterial;
    Ref<EquipmentChanger> equipmentChanger;

    /// Takes effect once the player's helmet is known.
    void InitializeMaterials();
    /// Takes effect once the materials are initialised.
    void SetIsUsingGhostMaterialsAsync(bool isUsingGhostMaterials);
    void ResetElement() override;

protected:
    virtual void Dress(bool isGhost) = 0;

    // Known once the materials are initialised.
    Ref<MeshRenderer> helmet;
    SharedMaterial helmetInitialMaterial;
    const PlayerColorSettings* colors = nullptr;

private:
    Routine InitializeOnceEquipped();

    bool areMaterialsInitialized = false;
    bool shouldBeGhost = false;
};

/// One ghost material for the whole model.
class PlayerMaterialsColorSetterMobile : public PlayerMaterialsColorSetter {
public:
    SharedMaterial deathMaterial;

private:
    void Dress(bool isGhost) override;
};

/// A ghost material for each part.
class PlayerMaterialsColorSetterPC : public PlayerMaterialsColorSetter {
public:
    SharedMaterial torsoDeathMaterial;
    SharedMaterial helmetDeathMaterial;
    SharedMaterial gauntletGhostMaterial;
    std::vector<SharedMaterial> gauntletGhostMaterials;

private:
    void Dress(bool isGhost) override;
};

} // namespace Halvesk
