#include "staging/EndlessVolley.h"

#include "archery/arrow/ArrowFlyController.h"
#include "archery/arrow/ArrowsRemover.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "staging/EndlessHorde.h"
#include "staging/Stagehand.h"

namespace Halvesk {
namespace {

constexpr float ShortestFlight = 2;
constexpr float LongestFlight = 4;
constexpr float ChestHeight = 2.5f;

bool IsInFlight(const Ref<ArrowFlyController>& arrow) {
    return arrow->IsFlying && arrow->boxCollider->IsActiveAndEnabled() && !arrow->arrowRigidbody->IsKinematic() &&
           arrow->arrowRigidbody->velocity != Vector3{};
}

} // namespace

int EndlessVolley::InFlight() const {
    return static_cast<int>(std::ranges::count_if(arrows, IsInFlight));
}

void EndlessVolley::Awake() {
    // The usual number may lie about, besides those in the air.
    ArrowsRemover::Instance()->maxNumberOfArrows += size;
}

void EndlessVolley::LateUpdate() {
    std::erase_if(arrows, std::not_fn(IsInFlight));
    while (std::ssize(arrows) < size) {
        const float seconds = Random.Range(ShortestFlight, LongestFlight);
        ArrowFlyController& arrow = LobArrow(horde->RandomPlaceAfter(seconds) + Axis::Up * ChestHeight, seconds);
        // To make room for it, the game may have removed an arrow that was still flying.
        std::erase_if(arrows, std::not_fn(IsInFlight));
        arrows.emplace_back(arrow);
    }
}

} // namespace Halvesk
