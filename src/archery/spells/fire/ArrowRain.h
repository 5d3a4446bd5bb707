#pragma once

#include "archery/spells/ArrowSpell.h"

namespace Halvesk {

/// Turns one shot into a fan of plain arrows.
class ArrowRain : public ArrowSpell {
public:
    // Set by the template.
    int numberOfArrowsToSpawnPerSideOfOriginalArrow = 2;
    /// In degrees, about the arrow's own Z.
    float angleDifferencePerArrow = 0;
    Template arrowPrefab;

    static void DeclareCalls(RemoteCalls<ArrowRain>& calls);

private:
    void Attach() override;

    void SpawnArrow(float angle);
    void RpcSetAdditionalArrow(int instantiatedArrowPhotonViewId, int centralArrowPhotonViewId,
                               float arrowAngleDifferenceFromOriginalArrow);
};

} // namespace Halvesk
