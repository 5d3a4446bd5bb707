#pragma once

#include "platform/scene/SceneService.h"

namespace Halvesk {

class EnemyInfo;
class HealthStateController;

/// The live enemies of the scene. Every client keeps its own list; the master's decides when a wave is over.
class HordeController : public Component, public SceneService<HordeController> {
public:
    /// The last enemy has left the list.
    Event<> OnHordeIsDead;

    /// In the order they appeared, each at most once.
    std::vector<Ref<EnemyInfo>> horde;

    void RemoveEnemyFromHorde(Ref<EnemyInfo> enemy);

private:
    void Awake() override;

    void AddEnemyIfAlive(Ref<EnemyInfo> enemy);
    void EnemyDied(Ref<HealthStateController> health);
};

} // namespace Halvesk
