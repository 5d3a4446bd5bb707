/*
 * Runs the tools of the development range. A press on the panel goes from TesterNewEnemies::Pick
 * through the static event OnEnemyPicked to the DevRouteSpawners that subscribed in Start, and
 * changes what they spawn next. OrcKillerController works across the network: the client whose
 * trigger fires calls all, and the master does the destroying. Spawner and SpawnParticles run on
 * their own from Update, and SpawnVoice acts once in Start.
 */
#include "devtools/range/DevelopmentSpawners.h"

#include "enemies/identity/EnemyInfo.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/spawning/EnemySpawnDelayCalculator.h"
#include "enemies/spawning/ISpawnAreaChooser.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Keyboard.h"
#include "platform/network/Network.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "platform/system/Time.h"
#include "platform/voice/VoiceClient.h"
#include "platform/widgets/Text.h"
#include "ui/buttons/VrButton.h"

namespace Halvesk {

void TesterNewEnemies::Start() {
    if (!buttonObject || !buttonsParent) {
        return;
    }
    for (std::size_t i = 0; i < enemiesList.size(); ++i) {
        SceneObject& button = buttonObject.Instantiate(*buttonsParent);
        // Fills a column before starting the next: with 8 buttons in a column, i = 10 lands in row
        // 2 of column 1. buttonsInColumn is a divisor, so it has to be above 0.
        const auto row = static_cast<float>(static_cast<int>(i) % buttonsInColumn);
        const auto column = static_cast<float>(static_cast<int>(i) / buttonsInColumn);
        button.SetLocalPosition(button.LocalPosition() + buttonStep * row + columnStep * column);
        for (const Ref<Text>& text : button.GetAllInChildren<Text>(Inactive::Include)) {
            text->text = ToText(enemiesList[i]);
        }
        // Added in the order of enemiesList, because Pick takes a button's place here as the place
        // of its kind there.
        buttonsList.emplace_back(button);
    }
    for (std::size_t i = 0; i < buttonsList.size(); ++i) {
        const Ref<SceneObject>& button = buttonsList[i];
        if (const Ref<VrButton> vrButton = button->GetInChildren<VrButton>(Inactive::Include)) {
            // Named after its kind, for whoever presses it by name.
            vrButton->Object().name = "Pick" + ToText(enemiesList[i]);
            vrButton->FireButtonEvent.Add(this, [this, button] { Pick(button); });
        }
    }
}

void TesterNewEnemies::Pick(const Ref<SceneObject>& button) const {
    const auto found = std::ranges::find(buttonsList, button);
    // A button that is not found gives the length of buttonsList; with lists of equal length the
    // check below then stops the pick.
    const auto index = static_cast<std::size_t>(found - buttonsList.begin());
    if (index >= enemiesList.size()) {
        return;
    }
    const EnemyPoolType picked = enemiesList[index];
    Log::Info("PICKED ENEMY {}", ToText(picked));
    OnEnemyPicked(picked);
}

void DevRouteSpawner::ChangeEnemy(EnemyPoolType picked) {
    Log::Info("CHANGING ENEMY");
    // SpawnEnemies reads this anew for each enemy, so a pick in the middle of a wave changes the
    // rest of that wave.
    enemyType = picked;
}

void DevRouteSpawner::Start() {
    TesterNewEnemies::OnEnemyPicked.Add(this, &DevRouteSpawner::ChangeEnemy);
}

void DevRouteSpawner::Destroyed() {
    TesterNewEnemies::OnEnemyPicked.Remove(this, &DevRouteSpawner::ChangeEnemy);
}

// Each round sends at most one enemy and then waits for the calculated delay. Rounds go on until
// the count is used up or this client is no longer the master.
Routine DevRouteSpawner::SpawnEnemies() {
    while (true) {
        if (enemiesToSpawnLeft <= 0) {
            // After the last enemy the routine comes round once more with nothing left. The
            // spawner is inactive by then, so OnSpawnFinished is not raised a second time for the
            // same wave.
            if (IsActive()) {
                OnSpawnFinished();
                SetIsActive(false);
            }
            co_return;
        }
        if (!Network::IsMaster()) {
            co_return;
        }
        // Losing the master's role also ends the wait, so a former master does not hang here until
        // a spawner comes free. The check is then repeated, because either condition may have
        // ended the wait.
        co_await Until([this] { return !Network::IsMaster() || spawnAreaChooser->IsAvaliableSpawner(); });
        if (!Network::IsMaster()) {
            co_return;
        }
        // Counted even when it cannot be made, or the wave would never end.
        --enemiesToSpawnLeft;
        if (const Ref<RoutePoint> point = spawnAreaChooser->ChooseSpawnArea()) {
            InstantiateEnemy(*point, enemyType);
        }
        if (enemiesToSpawnLeft == 0) {
            OnSpawnFinished();
            SetIsActive(false);
        }
        co_await Seconds(enemySpawnDelayCalculator->CalculateSpawnDelayStep());
    }
}

void OrcKillerController::DeclareCalls(RemoteCalls<OrcKillerController>& calls) {
    // Open to anyone, since the trigger can fire on a client that is not the master.
    calls.Add<&OrcKillerController::RPCDestroyOrcs>("RPCDestroyOrcs", From::Anyone);
}

void OrcKillerController::TriggerEntered(Collider& /*other*/) {
    Log::Info("Orc Killer trigger enter");
    Call<&OrcKillerController::RPCDestroyOrcs>(To::All);
}

void OrcKillerController::RPCDestroyOrcs() {
    // A release build that follows a room of the range has the stone switched off, and takes no call from it either:
    // as master it would otherwise clear the field for a developer.
    if (GameInfoCore::isReleaseBuild) {
        return;
    }
    Log::Info("Destroying orcs using orc killer");
    // The sound plays on each client that takes the call, but the enemies are removed once, by the
    // master.
    if (Network::IsMaster()) {
        for (const Ref<EnemyInfo>& enemy : Scenes::FindAll<EnemyInfo>()) {
            Network::Destroy(enemy->Object());
        }
    }
    if (sound) {
        sound->Play();
    }
}

void Spawner::Start() {
    tempTime = Time::Now();
}

void Spawner::Update() {
    time += Time::Delta();
    // Time on the curve also passes while there is no pref_Obj, so a template set later starts
    // partway along the curve.
    if (curveInterval.End() < time || !pref_Obj) {
        return;
    }
    // The interval is read at the present place on the curve, not at the time of the last copy.
    // With a value of 2, a copy comes in the first frame at least 2 seconds after the last one,
    // and the excess is not carried over.
    if (Time::Now() - tempTime >= curveInterval.At(time)) {
        tempTime = Time::Now();
        pref_Obj.Instantiate(Object().Position(), pref_Obj.Prototype().Rotation());
        ++spawned;
    }
}

void SpawnParticles::Start() {
    Show();
}

void SpawnParticles::Update() {
    const bool isNext = Keyboard::WentDown(Key::Up);
    const bool isPrevious = Keyboard::WentDown(Key::Down);
    // Both keys in one frame cancel each other out. An empty list has to stop here, because its
    // size is a divisor below.
    if (particles.empty() || isNext == isPrevious) {
        return;
    }
    const int count = static_cast<int>(particles.size());
    // The remainder of a negative number is negative in C++, so count is added before the second
    // one. With 5 effects, stepping back from 0 gives -1, then 4; stepping on from 4 gives 5, then
    // 0.
    ShowEffect(((isNext ? index + 1 : index - 1) % count + count) % count);
}

void SpawnParticles::ShowEffect(int chosen) {
    // A place outside the list leaves the present effect standing, whereas an empty entry inside
    // it removes that effect.
    if (chosen < 0 || chosen >= std::ssize(particles)) {
        return;
    }
    index = chosen;
    if (currentParticle) {
        currentParticle->Destroy();
        currentParticle = nullptr;
    }
    Show();
}

void SpawnParticles::Show() {
    // The range is checked here too, because Start comes straight to this method with the index
    // that the scene has set.
    if (index >= 0 && index < std::ssize(particles) && particles[index]) {
        const Template& effect = particles[static_cast<std::size_t>(index)];
        currentParticle = effect.Instantiate(Object().Position(), Object().Rotation());
    }
}

void SpawnVoice::Start() {
    VoiceClient::Connect();
}

} // namespace Halvesk
