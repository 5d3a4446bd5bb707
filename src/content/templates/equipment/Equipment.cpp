/*
 * Hangs the looks of bows and helmets on a player or a menu rig and hands them to the changers.
 * The looks are built up front and start hidden, except the wooden bow. AddChanger serves the
 * hands in play and those in the menu alike, and needs a skeleton that already has its wooden
 * look. In play, the changers of both hands share one list of helmets, as there is one head.
 */
#include "content/templates/equipment/Equipment.h"

#include "content/Builds.h"
#include "content/models/MeshBuilder.h"
#include "content/models/archery/BowModel.h"
#include "content/models/equipment/BowLooks.h"
#include "content/models/equipment/HelmetModels.h"
#include "content/templates/archery/ArcheryHands.h"
#include "foundation/quality/PlayerHelmetsSetter.h"
#include "player/PlayerController.h"
#include "progression/equipment/BowModelInfo.h"
#include "progression/equipment/EquipmentChanger.h"
#include "progression/equipment/EquipmentChangesManager.h"
#include "progression/equipment/HelmetActivator.h"
#include "progression/equipment/HelmetModelInfo.h"
#include "progression/equipment/PlayerEquipment.h"
#include "progression/statistics/GameOverStats.h"

namespace Halvesk {
namespace {

/// The items of one type, and the sets.
std::vector<EquipmentItemKey> WithSets(std::vector<EquipmentItemKey> items) {
    // A set's key stands beside both the bows and the helmets, so a set gets a bow look and a
    // helmet of its own.
    const std::vector<EquipmentItemKey> sets = PlayerEquipment::GetAllSetKeys();
    items.insert(items.end(), sets.begin(), sets.end());
    return items;
}

/// A changer with every look for the skeleton, which has the wooden one already.
EquipmentChanger& AddChanger(SceneObject& owner, BowLimbs& skeleton) {
    static const SharedMaterial plain = MakeMaterial();
    auto& changer = owner.Add<EquipmentChanger>();
    // Held by pointer, so the catalogue has to outlive the changer.
    changer.itemBonusesList = &ItemsCatalogue();
    for (const EquipmentItemKey item : WithSets(PlayerEquipment::GetAllBowKeys())) {
        auto& look = skeleton.Object().Add<BowModelInfo>();
        look.equipmentItemKey = item;
        // Found by name: the wooden look must hang on the skeleton before this runs, as AddMenuBow
        // sees to.
        look.Bow = skeleton.Object().FindChild(DefaultBowLookName);
        look.BowMaterial = plain;
        // The default bow's entry has no parts and hides nothing, since the wooden look is its
        // model. Another item brings its own part, which starts inactive so that it does not
        // overlap the wooden one.
        if (item != DefaultBow) {
            look.hideDefaultModel = true;
            look.BowParts = {AddBowLook(skeleton, std::string(EnumName(item)), BowMeshOf(item)).Object()};
            look.BowParts[0]->SetActive(false);
        }
        changer.BowModelsInfo.emplace_back(look);
    }
    return changer;
}

EquipmentChanger& AddMenuBow(SceneObject& hand) {
    BowLimbs& skeleton = AddBowSkeleton(hand.AddChild("MenuBow", {}, Euler(0, 180, 0)));
    AddBowLook(skeleton, DefaultBowLookName, WoodenBowMesh());
    return AddChanger(hand, skeleton);
}

} // namespace

void AddEquipment(const PlayerAnchors& player) {
    SceneObject& skull = player.head.AddChild("Helmets", SkullCenter);
    skull.Add<HelmetActivator>();
    const std::vector<Ref<HelmetModelInfo>> helmets = AddHelmets(skull);
    for (const HandSetAnchors* set : {&player.rightHanded, &player.leftHanded}) {
        // A hand set may be inactive at this point, so the search takes in inactive children too.
        // The bow must already be in the hand.
        EquipmentChanger& changer = AddChanger(set->root, *set->bowHand.GetInChildren<BowLimbs>(Inactive::Include));
        changer.HelmetModelsInfo = helmets;
        changer.playerController = player.root.Get<PlayerController>();
    }
}

void AddGameOverStats(const PlayerAnchors& player) {
    player.root.Add<GameOverStats>().SetEnabled(false);
}

void AddMenuEquipment(SceneObject& rigRoot, const MenuRig& rig) {
    auto& manager = rigRoot.Add<EquipmentChangesManager>();
    manager.rightEquipmentChanger = AddMenuBow(rig.rightHandedBowHand);
    manager.leftEquipmentChanger = AddMenuBow(rig.leftHandedBowHand);
}

std::vector<Ref<HelmetModelInfo>> AddHelmets(SceneObject& skull) {
    static const SharedMaterial polished = MakeMaterial({.rim = 0.15f});
    static const SharedMaterial plain = MakeMaterial();
    auto& setter = skull.Add<PlayerHelmetsSetter>();
    std::vector<Ref<HelmetModelInfo>> helmets;
    for (const EquipmentItemKey item : WithSets(PlayerEquipment::GetAllHelmetKeys())) {
        MeshRenderer& model = AddModel(skull, std::string(EnumName(item)), HelmetMeshOf(item));
        // The renderers and the two material lists run in step: the same index in each means the
        // same helmet, so a helmet has to be added to all three.
        setter.helmetsRenderers.emplace_back(model);
        setter.helmetsMaterialsScriptableObject.HelmetsMaterialsPC.push_back(polished);
        setter.helmetsMaterialsScriptableObject.HelmetsMaterialsMobile.push_back(plain);

        auto& helmet = model.Object().Add<HelmetModelInfo>();
        helmet.equipmentItemKey = item;
        helmet.HideModel();
        helmets.emplace_back(helmet);
    }
    return helmets;
}

} // namespace Halvesk
