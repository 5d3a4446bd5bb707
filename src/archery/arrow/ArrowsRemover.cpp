/*
 * Keeps a list of this client's arrows in the order they were fired and destroys the oldest beyond
 * the limit. BowController::OnArrowFire feeds SetNewArrow, which records the arrow, notes its
 * shooter and trims the list. An arrow that is reset takes itself off the list.
 */
#include "archery/arrow/ArrowsRemover.h"

#include "archery/arrow/ProjectileElementsHolder.h"
#include "archery/bow/BowController.h"
#include "player/PlayerControllerCore.h"
#include "player/PlayersManager.h"

#include <algorithm>

namespace Halvesk {

void ArrowResetController::DestroyYourself() {
    if (IsMine()) {
        Network::Destroy(Object());
    }
}

void ArrowResetController::ResetElement() {
    if (const Ref<ArrowsRemover> remover = ArrowsRemover::Instance()) {
        remover->RemoveArrow(*this);
    }
}

void ArrowsRemover::SetNewArrow(Ref<SceneObject> arrow) {
    AddNewArrow(*arrow);
    const Ref<ProjectileElementsHolder> holder = arrow->Get<ProjectileElementsHolder>();
    const Ref<PlayerControllerCore> shooter =
        PlayersManager::Instance()->GetPlayerControllerByPhotonPlayer(holder->Owner());
    // 0 stands for an unknown shooter. The holder exchanges this id over the network.
    holder->playerPhotonViewId = shooter ? shooter->ViewId() : 0;
    RemoveExcessiveArrows();
}

void ArrowsRemover::AddNewArrow(SceneObject& arrow) {
    const Ref<ArrowResetController> entry = arrow.Get<ArrowResetController>();
    // An arrow already listed keeps its place and is not counted twice.
    if (std::ranges::find(arrowsRemovers, entry) == arrowsRemovers.end()) {
        arrowsRemovers.push_back(entry);
    }
}

void ArrowsRemover::RemoveExcessiveArrows() {
    // Dead, inactive and foreign entries go first, so that they don't use up the limit. With 32
    // left and a limit of 30, the two at the front are destroyed.
    std::erase_if(arrowsRemovers,
                  [](const auto& arrow) { return !arrow || !arrow->Object().IsActive() || !arrow->IsMine(); });
    while (std::ssize(arrowsRemovers) > maxNumberOfArrows) {
        ArrowResetController& oldest = *arrowsRemovers.front();
        // Taken off the list here, so the loop ends whatever the destruction itself does to the
        // list.
        RemoveArrow(oldest);
        oldest.DestroyYourself();
    }
}

void ArrowsRemover::RemoveArrow(ArrowResetController& arrow) {
    std::erase(arrowsRemovers, &arrow);
}

void ArrowsRemover::Awake() {
    TryClaimInstance();
    BowController::OnArrowFire.Add(this, &ArrowsRemover::SetNewArrow);
}

} // namespace Halvesk
