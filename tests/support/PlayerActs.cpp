/*
 * Gives tests two ways to handle players. The acts go through a Client, so they work wherever its
 * game runs. The lookups return references straight into this process's scene, so they need a
 * match running here and hold only as long as its objects do.
 */
#include "support/PlayerActs.h"

#include "content/templates/player/PlayerHands.h"
#include "platform/input/Input.h"
#include "platform/rendering/MeshRenderer.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "player/hands/HandsDominanceSwitcher.h"
#include "player/items/PickableItemHandleController.h"
#include "player/teleport/TeleportsManager.h"

#include <fmt/core.h>

namespace Halvesk {

void StandStill(Client& player) {
    player.Do("pose head 0 1.7 0 0 0 0");
    player.Do("pose left -0.25 1.2 0.3 0 0 0");
    player.Do("pose right 0.25 1.2 0.3 0 0 0");
}

void Reach(Client& player, const std::string& hand, const Vector3& point, const TeleportCollider& platform) {
    // The pose is given in metres from the player's rig, so the point goes from world space into
    // the rig's space and then from units to metres. A point at the rig's origin gives 0 0 0.
    const Vector3 metres = platform.playerRigTransform->InverseTransformPoint(point) / UnitsPerMetre;
    player.Do(fmt::format("pose {} {} {} {} 0 0 0", hand, metres.x, metres.y, metres.z));
}

void SetInput(Client& player, const std::string& action, float x, float y) {
    player.Do(fmt::format("input {} {} {}", action, x, y));
}

void ShootAtPlatform(Client& player, const TeleportCollider& platform) {
    player.Shoot(platform.Object().Position() + Axis::Up * 3.5f);
}

PlayerController& LocalPlayer() {
    return *PlayersManager::Instance()->LocalPlayer().As<PlayerController>();
}

HandsController& HandsOf(PlayerController& player) {
    return *player.handsDominanceSwitcher->HandsController();
}

TeleportCollider& Platform(int id) {
    return *TeleportsManager::Instance()->GetTeleportColliderById(id);
}

PickableItemHandleController& RackTorch() {
    // Other items hang in racks too, such as the war horn.
    for (const Ref<PickableItemHandleController>& item : Scenes::FindAll<PickableItemHandleController>()) {
        if (item->Object().name == "Torch") {
            return *item;
        }
    }
    throw std::runtime_error("the match has no torch in its rack");
}

bool IsInRack(const PickableItemHandleController& item) {
    // Goes by the name of the topmost parent, so a torch moved under another root no longer
    // counts.
    return item.Object().Root().name == "TorchRack";
}

const Material& GloveMaterialOf(const PlayerController& player) {
    // Calling front needs at least one glove below the player.
    return *GlovesBelow(player.Object()).front()->GetMaterial();
}

} // namespace Halvesk
