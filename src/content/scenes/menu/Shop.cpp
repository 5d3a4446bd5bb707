/*
 * Furnishes the shop's platform with a stall, a turntable of goods and the board that sells them.
 * Each catalogue entry becomes one ShopItem on the turntable, linked to the bow model, the helmet
 * model or both that represent it. The models share the same few places, so they depend on being
 * hidden and shown in turn. The finished list goes to the board's items controller.
 */
#include "content/scenes/menu/Shop.h"

#include "content/Builds.h"
#include "content/models/MeshBuilder.h"
#include "content/models/archery/BowModel.h"
#include "content/models/equipment/BowLooks.h"
#include "content/models/equipment/ShopStall.h"
#include "content/templates/equipment/Equipment.h"
#include "content/windows/shop/ShopWindow.h"
#include "foundation/quality/PlayerHelmetsSetter.h"
#include "platform/system/Strings.h"
#include "progression/equipment/BowModelInfo.h"
#include "progression/equipment/EquipmentChangesManager.h"
#include "progression/equipment/HelmetModelInfo.h"
#include "progression/equipment/PlayerEquipment.h"
#include "progression/shop/DisplayTurntable.h"
#include "progression/shop/ShopController.h"
#include "progression/shop/ShopItem.h"
#include "progression/shop/ShopItemsController.h"

namespace Halvesk {
namespace {

constexpr float displayedHelmetScale = 2;
constexpr float displayedBowHeight = 1.4f;

/// A bow stands side-on, with its bend towards the board.
Pose DisplayedBowPose(float x, float z) {
    return {{x, displayedBowHeight, z}, Euler(0, -90, 0)};
}

std::vector<Ref<HelmetModelInfo>> AddDisplayedHelmets(SceneObject& turntable) {
    // The skull is raised by the stand's height times the scale, because the stands below it are
    // enlarged too and should just reach the turntable.
    SceneObject& skull =
        turntable.AddChild("Helmets", {0, HelmetStandHeight * displayedHelmetScale, 0}, Euler(0, 180, 0));
    skull.SetLocalScale(displayedHelmetScale);
    std::vector<Ref<HelmetModelInfo>> helmets = AddHelmets(skull);
    for (const Ref<HelmetModelInfo>& helmet : helmets) {
        // The stand is a child of its helmet, so it appears and disappears with it.
        AddModel(helmet->Object(), "Stand", HelmetStandMesh());
    }
    // Relies on `AddHelmets` having put a PlayerHelmetsSetter on the skull.
    turntable.Add<HelmetsSetterInMenu>().helmetsSetters = {skull.Get<PlayerHelmetsSetter>()};
    return helmets;
}

BowModelInfo& AddDisplayedBow(SceneObject& turntable, EquipmentItemKey key) {
    SceneObject& bow = turntable.AddChild(ToText(key), DisplayedBowPose(0.2f, 0));
    auto& model = bow.Add<BowModelInfo>();
    model.equipmentItemKey = key;
    model.Bow = bow;
    // Each bow gets a material of its own, so changing one does not alter the others.
    model.BowMaterial = MakeMaterial();
    model.BowParts = {AddBowLook(AddBowSkeleton(bow), "Look", BowMeshOf(key)).Object()};
    // The bows are all built at the same spot, so each is hidden as soon as it is complete.
    model.HideModel();
    return model;
}

// A bow has two places: x 0.2, near the middle, for itself, and x 1.32 for when it shares the
// turntable with a helmet.
std::vector<Ref<ShopItem>> AddShopItems(SceneObject& turntable) {
    const std::vector<Ref<HelmetModelInfo>> helmets = AddDisplayedHelmets(turntable);
    SceneObject& bowInSet = turntable.AddChild("BowInSet", DisplayedBowPose(1.32f, 0));

    std::vector<Ref<ShopItem>> items;
    for (const ItemWithBonuses& entry : ItemsCatalogue().ItemsWithBonusesList) {
        auto& item = turntable.Add<ShopItem>();
        item.equipmentItemKey = entry.equipmentItemKey;
        item.equipmentItemType = PlayerEquipment::GetEquipmentTypeFromEquipmentKey(entry.equipmentItemKey);
        item.cost = entry.cost;
        item.bowTransformInSet = bowInSet;
        // The two tests exclude instead of select: a helmet skips this one, a bow skips the next,
        // and any other type, such as a set, passes both and gets a bow and a helmet.
        if (item.equipmentItemType != EquipmentItemType::Helmet) {
            item.bowModelInfo = AddDisplayedBow(turntable, entry.equipmentItemKey);
        }
        if (item.equipmentItemType != EquipmentItemType::Bow) {
            // The result is used without a check for the end of the list, so each catalogue entry
            // that is not a bow needs a helmet with the same key from `AddHelmets`.
            item.helmetModelInfo =
                *std::ranges::find(helmets, entry.equipmentItemKey, &HelmetModelInfo::equipmentItemKey);
        }
        items.emplace_back(item);
    }
    return items;
}

} // namespace

void AddShop(const MainMenuAnchors& menu) {
    constexpr float groundHeight = -0.3f;
    SceneObject& stall =
        AddModel(menu.shop.floor, "ShopStall", ShopStallMesh(), {-2.9f, groundHeight, 6.2f}, Euler(0, -24, 0)).Object();
    SceneObject& turntable = stall.AddChild("Turntable", {0, StallCounterHeight, 0});
    turntable.Add<DisplayTurntable>();

    ShopController& shop = AddShopWindow(menu.shop.windows.AddChild("Shop", {2, 0, -0.2f}, Euler(0, 14, 0)));
    // Inactive parts of the rig are searched as well, since the equipment need not be active while
    // the scene is being built.
    shop.equipmentChangesManager = menu.rig.GetInChildren<EquipmentChangesManager>(Inactive::Include);
    // The catalogue must hold at least one entry, because the first item is shown right
    // afterwards.
    shop.shopItemsController->shopItems = AddShopItems(turntable);
    // The board only starts on the first visit, but the stall is seen from afar.
    shop.shopItemsController->shopItems.front()->ShowItemModel();
}

} // namespace Halvesk
