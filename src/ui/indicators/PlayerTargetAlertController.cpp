/*
 * Warns the local player of an archer taking aim, with a sound and a mark at the bow. Each mark is
 * stored with its archer, which lets EndAlert find it again when the shot ends. Marks also go when
 * their archer no longer exists or when this component is disabled.
 */
#include "ui/indicators/PlayerTargetAlertController.h"

#include "enemies/archers/EnemyArrowShootController.h"
#include "player/PlayerController.h"
#include "ui/indicators/TargetAlertMark.h"

#include <algorithm>

namespace Halvesk {

void PlayerTargetAlertController::Enabled() {
    WhileEnabled(EnemyArrowShootController::OnStartingShootAction, &PlayerTargetAlertController::PlayAlert);
    WhileEnabled(EnemyArrowShootController::OnEndingShootAction, &PlayerTargetAlertController::EndAlert);
}

void PlayerTargetAlertController::Disabled() {
    for (auto& [archer, mark] : marks) {
        if (mark) {
            mark->Destroy();
        }
    }
    marks.clear();
}

void PlayerTargetAlertController::LateUpdate() {
    if (std::ranges::any_of(marks, [](const auto& marked) { return !marked.first; })) {
        // With both arguments empty, the call passes the player check and drops just the entries
        // whose archer is gone.
        EndAlert(nullptr, nullptr);
    }
}

void PlayerTargetAlertController::PlayAlert(Ref<PlayerController> aimedAt, Ref<SceneObject> archer) {
    if (!aimedAt || !aimedAt->IsMine()) {
        return;
    }
    // Played before the checks below, so it sounds even when the archer already has a mark or
    // there is none to make.
    enemyAlertSound.PlayOneShotSound();
    const bool isMarked = std::ranges::any_of(marks, [&](const auto& marked) { return marked.first == archer; });
    if (!aimMark || !archer || isMarked) {
        return;
    }
    const Ref<EnemyArrowShootController> shot = archer->Get<EnemyArrowShootController>();
    // Without a shoot controller or pivot point, the archer itself gives the place.
    SceneObject& bow = shot && shot->pivotPoint ? *shot->pivotPoint : *archer;
    SceneObject& mark = aimMark.Instantiate(bow.Position());
    if (const Ref<TargetAlertMark> glint = mark.Get<TargetAlertMark>()) {
        glint->bow = bow;
    }
    marks.emplace_back(archer, mark);
}

void PlayerTargetAlertController::EndAlert(Ref<PlayerController> aimedAt, Ref<SceneObject> archer) {
    if (aimedAt && !aimedAt->IsMine()) {
        return;
    }
    // Archers that are gone take their marks with them.
    std::erase_if(marks, [&](const auto& marked) {
        const bool isOver = !marked.first || marked.first == archer;
        // The mark may already be gone by itself; its entry is dropped all the same.
        if (isOver && marked.second) {
            marked.second->Destroy();
        }
        return isOver;
    });
}

} // namespace Halvesk
