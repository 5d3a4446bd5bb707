#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/scene/Template.h"
#include "ui/indicators/InteractableItemIcon.h"

namespace Halvesk {

class Animator;
class AudioSource;
class CatapultRockController;
class PickableInteracter;

/// A catapult on the walls. The master alone creates its rocks and grants its shots; every client animates the throw
/// and flies the rock itself, and the player who asked for the shot owns the rock and deals its hits.
class CatapultController : public NetworkedComponent, public IWithIcon {
public:
    /// The waits of a shot, in seconds: from the start of the release to the rock leaving the arm, from the throw to
    /// the start of the reload, and the reload itself.
    static constexpr float ReleaseDelay = 0.18f;
    static constexpr float ReloadDelay = 1;
    static constexpr float LoadingTime = 3;
    /// From the catapult waking to its first rock.
    static constexpr float FirstRockDelay = 1;

    // Set by the scene.
    Ref<PickableInteracter> pickableInteracter;
    Ref<SceneObject> rockAttachPoint;
    /// The point on the road that the rock is thrown towards.
    Ref<SceneObject> shotDirection;
    Ref<SceneObject> rockPositionWhenStartingToFlyFromCatapult;
    /// Units a second.
    float forceMutliplier = 30;
    /// Its name is the name by which the network creates it.
    Template rockPrefab;
    Ref<AudioSource> catapultShotAudio;
    Ref<AudioSource> catapultReloadAudio;
    AudioClips catapultLoadingClips;
    AudioClips catapultShotClips;
    float timeFromShotAnimationStartToCatapultRockFlyStart = ReleaseDelay;
    /// Radians a second, about the rock's own axes.
    Vector3 angularVelocityOfRockWhenStartsToFly{};

    Ref<SceneObject> RockInCatapult() const { return rockInCatapult; }
    bool IsLoadedWithCatapultRock() const { return isLoadedWithCatapultRock; }
    bool ShouldDisplayIcon() const override { return isLoadedWithCatapultRock; }

    /// Asks the master for a shot by the local player.
    void RequestShot();

    static void DeclareCalls(RemoteCalls<CatapultController>& calls);

private:
    void Enabled() override;
    void Update() override;
    void Exchange(Stream& stream) override;

    Routine LoadFirstRock();
    Routine Shoot();
    void Throw(CatapultRockController& rock);
    void CreateRock();
    void AttachRock(int viewId);
    void ShowLoaded();

    void RpcRequestShot(Sender sender, int actorNumber);
    void RpcShoot();
    void RpcAttachRock(int viewId);

    Ref<Animator> animator;
    Ref<SceneObject> rockInCatapult;
    int rockID = 0;
    bool isLoadedWithCatapultRock = false;
    /// From the call to shoot until the reload ends.
    bool isShooting = false;
};

/// The lever beside a catapult: grabbing it asks for a shot.
class CatapultLeverController : public Component {
public:
    // Set by the scene.
    Ref<PickableInteracter> pickableInteracter;
    Ref<CatapultController> catapultController;

private:
    void Enabled() override;

    void Pull(Ref<SceneObject> hand);
};

} // namespace Halvesk
