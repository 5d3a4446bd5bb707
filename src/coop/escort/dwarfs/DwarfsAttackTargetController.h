#pragma once

#include "coop/attacks/IAttackTarget.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class DwarfController;
class DwarfsSoundController;
class HealthStateController;
class NetworkView;

/// What enemies strike when they attack the troop: the troop's health falls on the master, and the dwarf nearest the
/// blow takes it on its shield.
class DwarfsAttackTargetController : public Component, public IAttackTarget {
public:
    // Set by the template.
    Ref<NetworkView> targetView;
    Ref<HealthStateController> healthStateController;
    std::vector<Ref<DwarfController>> dwarfControllers;
    Ref<DwarfsSoundController> dwarfsSoundController;

    int GetPhotonID() const override;
    void GetHit(const AttackInfo& attackInfo) override;
    void PlayDwarfBlockAnimation(const AttackInfo& attackInfo);
};

} // namespace Halvesk
