/*
 * Puts a slot's materials or a ghost's on the gauntlets, torso and helmet, and tells the faders
 * which kind is worn. InitializeMaterials waits for the equipment, finds the helmet, dresses the
 * model and raises the events. A ghost request that comes before the first such pass is only
 * remembered, and is carried out at its end.
 */
#include "player/model/PlayerMaterialsColorSetter.h"

#include "platform/rendering/MeshRenderer.h"
#include "player/PlayerController.h"
#include "player/model/PlayerColorSetter.h"
#include "progression/equipment/EquipmentChanger.h"

namespace Halvesk {
namespace {

// A player may wear no helmet, so a missing part is passed over.
void Wear(MeshRenderer* part, const SharedMaterial& material) {
    if (part) {
        part->SetMaterial(material);
    }
}

void Wear(const std::vector<Ref<MeshRenderer>>& parts, const SharedMaterial& material) {
    for (const Ref<MeshRenderer>& part : parts) {
        Wear(part, material);
    }
}

} // namespace

void PlayerMaterialsColorSetter::InitializeMaterials() {
    // A second colour may arrive while the first still waits for the equipment; stopping that
    // routine keeps the model from being initialised twice.
    StopAllRoutines();
    StartRoutine(InitializeOnceEquipped());
}

Routine PlayerMaterialsColorSetter::InitializeOnceEquipped() {
    co_await Until([this] { return equipmentChanger->IsEquipmentInitialized(); });
    colors = playerController->PlayerColorSetter()->PlayerColorSettings();

    // A ghost's material must not be taken for the helmet's own.
    Wear(helmet, helmetInitialMaterial);
    // The helmet may have changed since the last pass, so both it and its material are read again.
    // Without a helmet both become null.
    const Ref<SceneObject> worn = equipmentChanger->GetCurrentHelmet();
    helmet = worn ? worn->Get<MeshRenderer>() : nullptr;
    helmetInitialMaterial = helmet ? helmet->GetMaterial() : nullptr;

    // The normal look goes on before the events, even for a ghost, because the gloves fader takes
    // whatever materials the renderers hold when it hears of the change. The ghost's look follows
    // below.
    Dress(false);
    OnMaterialsInitialized();
    OnMaterialsChanged(true);
    areMaterialsInitialized = true;
    if (shouldBeGhost) {
        SetIsUsingGhostMaterialsAsync(true);
    }
}

void PlayerMaterialsColorSetter::SetIsUsingGhostMaterialsAsync(bool isUsingGhostMaterials) {
    shouldBeGhost = isUsingGhostMaterials;
    if (areMaterialsInitialized) {
        Dress(shouldBeGhost);
        OnMaterialsChanged(!shouldBeGhost);
    }
}

void PlayerMaterialsColorSetter::ResetElement() {
    areMaterialsInitialized = false;
    shouldBeGhost = false;
}

void PlayerMaterialsColorSetterMobile::Dress(bool isGhost) {
    Wear(gauntletRenderers, isGhost ? deathMaterial : colors->handMaterial);
    Wear(gauntletViveKnucklesWMRRenderers, isGhost ? deathMaterial : colors->handMaterialViveOrKnuckles);
    Wear(torso, isGhost ? deathMaterial : torsoInitialMaterial);
    Wear(helmet, isGhost ? deathMaterial : helmetInitialMaterial);
}

void PlayerMaterialsColorSetterPC::Dress(bool isGhost) {
    Wear(gauntletRenderers, isGhost ? gauntletGhostMaterial : colors->handMaterial);
    for (const Ref<MeshRenderer>& gauntlet : gauntletViveKnucklesWMRRenderers) {
        // These gauntlets take a whole list of materials, where the mobile tier gives them one.
        gauntlet->SetMaterials(isGhost ? gauntletGhostMaterials : colors->handMaterialsViveOrKnuckles);
    }
    Wear(torso, isGhost ? torsoDeathMaterial : torsoInitialMaterial);
    Wear(helmet, isGhost ? helmetDeathMaterial : helmetInitialMaterial);
}

} // namespace Halvesk
