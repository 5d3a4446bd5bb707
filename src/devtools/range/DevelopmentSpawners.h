#pragma once

#include "enemies/identity/EnemyPoolType.h"
#include "enemies/spawning/RandomRouteSpawner.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/rendering/Gradient.h"
#include "platform/scene/Template.h"

#include <vector>

// Tools of the development range: which enemy its spawners send, a trigger that clears the field, a spawner on a
// curve, an effects previewer and a voice test.
namespace Halvesk {

class AudioSource;
class VrButton;

/// A panel with one button for each kind of enemy: pressing one makes every development spawner send that kind.
class TesterNewEnemies : public Component {
public:
    static inline Event<EnemyPoolType> OnEnemyPicked;

    // Set by the scene.
    std::vector<EnemyPoolType> enemiesList;
    /// A button whose texts all take the kind's name.
    Template buttonObject;
    Ref<SceneObject> buttonsParent;
    /// From one button to the next under the parent, and from one column to the next after `buttonsInColumn`.
    Vector3 buttonStep{0, -1, 0};
    Vector3 columnStep{1, 0, 0};
    int buttonsInColumn = 8;

    const std::vector<Ref<SceneObject>>& Buttons() const { return buttonsList; }

private:
    void Start() override;

    void Pick(const Ref<SceneObject>& button) const;

    std::vector<Ref<SceneObject>> buttonsList;
};

/// A route spawner that always sends the one kind it was given, or the last kind picked on the panel since it started.
class DevRouteSpawner : public RandomRouteSpawner {
public:
    /// Set by the scene.
    EnemyPoolType enemyType = EnemyPoolType::Orc1HitNoArmor;

    void ChangeEnemy(EnemyPoolType picked);

protected:
    Routine SpawnEnemies() override;

private:
    void Start() override;
    void Destroyed() override;
};

/// Whatever enters its trigger, an arrow or a hand, removes every enemy of the match on every client.
class OrcKillerController : public NetworkedComponent {
public:
    /// Set by the scene.
    Ref<AudioSource> sound;

    static void DeclareCalls(RemoteCalls<OrcKillerController>& calls);

private:
    void TriggerEntered(Collider& other) override;

    void RPCDestroyOrcs();
};

/// Makes copies of an object at its own place, ever faster or slower as its curve says, until the curve ends.
class Spawner : public Component {
public:
    // Set by the scene.
    Template pref_Obj;
    /// The seconds between two copies, over the seconds since the start. It ends at its last key.
    Ramp<float> curveInterval = 1.0f;

    int Spawned() const { return spawned; }
    /// The seconds since it started, on the curve's axis.
    float Elapsed() const { return time; }

private:
    void Start() override;
    void Update() override;

    float time = 0;
    float tempTime = 0;
    int spawned = 0;
};

/// Shows one effect of its list at a time, at its own place: the arrows up and down step through the list, round at
/// either end. An entry that is empty shows nothing.
class SpawnParticles : public Component {
public:
    // Set by the scene.
    std::vector<Template> particles;
    int index = 0;

    Ref<SceneObject> Current() const { return currentParticle; }
    /// Shows the effect of that place in the list in place of the one shown.
    void ShowEffect(int chosen);

private:
    void Start() override;
    void Update() override;

    void Show();

    Ref<SceneObject> currentParticle;
};

/// Connects the voice chat as the scene starts, to test it away from the menus.
class SpawnVoice : public Component {
private:
    void Start() override;
};

} // namespace Halvesk
