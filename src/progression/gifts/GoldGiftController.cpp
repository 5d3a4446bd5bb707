#include "progression/gifts/GoldGiftController.h"

#include "platform/rendering/Camera.h"
#include "platform/system/Log.h"
#include "platform/widgets/Text.h"
#include "progression/equipment/PlayerEquipment.h"
#include "progression/storage/SaturatedSum.h"
#include "ui/floating/PointsFloatText.h"
#include "ui/localization/LocalizedStringsCore.h"

#include <fmt/format.h>

namespace Halvesk {
namespace {

constexpr float FloatingTextScale = 0.03f;
/// How far above the gift the text floats, clear of what the gift stands on.
constexpr float FloatingTextHeight = 0.6f;

} // namespace

void GoldGiftController::AddGold() {
    // Gold picked up in a match that was left before its end is shown but not stored yet, and stays shown.
    const int shown = PlayerEquipment::CachedPlayerGold();
    PlayerEquipment::SetGold(SaturatedSum(PlayerEquipment::Gold(), goldAmount));
    PlayerEquipment::SetCachedPlayerGold(SaturatedSum(shown, goldAmount));
}

void GoldGiftController::ShowAmountOfGold() {
    const std::string message = fmt::format("+{} {}", goldAmount, LocalizedStringsCore::lbGold);
    const Ref<Camera> camera = Camera::Main();
    SceneObject& text = floatingText.Instantiate(Object().Position() + Axis::Up * FloatingTextHeight,
                                                 camera ? camera->Object().Rotation() : Quaternion{});
    if (const Ref<Text> words = text.Get<Text>()) {
        words->text = message;
    }
    for (const Ref<Text>& outline : text.GetAllInChildren<Text>(Inactive::Include)) {
        outline->text = message;
    }
    text.SetLocalScale(Vector3{FloatingTextScale});
    text.SetActive(true);
    if (const Ref<PointsFloatText> floating = text.Get<PointsFloatText>(); floating && playerCamera) {
        floating->playerCamera = playerCamera;
    }
    Log::Info("Gift of {} gold", goldAmount);
}

} // namespace Halvesk
