/*
 * Passes one weapon set, chosen by quality, to both the throwing and the freezing controller, so
 * that both work on the same axe.
 */
#include "enemies/axes/AxeReferenceSetter.h"

#include "enemies/axes/EnemyThrowingController.h"
#include "enemies/freezing/OrcFreezeController.h"
#include "foundation/game/Quality.h"

namespace Halvesk {

void AxeReferenceSetter::SetReferences() {
    const AxeReferences& weapons = ForQuality(axeReferencesPC, axeReferencesMOBILE);
    orcThrowingAxeController->SetReferences(weapons.AxeParentBone, weapons.Sword, weapons.SwordOnBack, weapons.Axe);
    orcFreezeController->SetAxeReference(weapons.AxeRenderer);
}

} // namespace Halvesk
