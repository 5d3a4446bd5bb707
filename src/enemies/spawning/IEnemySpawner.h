#pragma once

#include "enemies/spawning/WavesDataContainer.h"
#include "platform/scene/Event.h"

namespace Halvesk {

class ISpawnAreaChooser;
class SceneObject;

/// One stream of enemies in a wave.
class IEnemySpawner {
public:
    Event<> OnSpawnFinished;
    Event<Ref<SceneObject>> OnEnemySpawned;

    virtual ~IEnemySpawner() = default;

    virtual Halvesk::WavesDataContainer& WavesDataContainer() = 0;
    virtual int BaseAmountOfEnemiesToSpawn() const = 0;
    virtual int EnemiesToSpawnLeft() const = 0;
    virtual Halvesk::EnemyType EnemyType() const = 0;

    virtual void SetSpawnAreaChooser(Ref<ISpawnAreaChooser> chooser) = 0;
    /// Works out the count and the delays of the wave that is about to start.
    virtual void PrepareSpawner() = 0;
    virtual void StartSpawning() = 0;
    /// Stops spawning, but stays active.
    virtual void PauseSpawning() = 0;
    virtual void ResumeSpawning() = 0;
    /// Gives up the rest of the wave.
    virtual void DeactivateSpawner() = 0;
};

} // namespace Halvesk
