#include "coop/siege/CatapultController.h"

#include "coop/siege/CatapultRock.h"
#include "environment/sound/GenericPlaySoundController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/Network.h"
#include "platform/physics/RigidBody.h"
#include "platform/system/Log.h"
#include "player/items/PickableInteracter.h"

namespace Halvesk {
namespace {

constexpr NameHash LoadingState = "Loading";
constexpr NameHash ShotState = "Shot";
/// Closer than this, the release point gives the rock no direction.
constexpr float SmallestThrow = 0.00001f;

} // namespace

void CatapultController::DeclareCalls(RemoteCalls<CatapultController>& calls) {
    calls.Add<&CatapultController::RpcRequestShot>("RpcRequestShot", From::Anyone);
    // A former master's calls that were on their way when it handed over count as the master's.
    calls.Add<&CatapultController::RpcShoot>("RpcShoot", From::Master);
    calls.Add<&CatapultController::RpcAttachRock>("RpcAttachRock", From::Master);
}

void CatapultController::Enabled() {
    animator = Get<Animator>();
    isShooting = false;
    StartRoutine(LoadFirstRock());
}

void CatapultController::Update() {
    // A newcomer hears of the catapult and of its rock each in its own time, either first, and perhaps after the
    // catapult here has woken: whenever both have come, the rock that the master says is loaded sits in the bucket.
    if (Network::IsMaster() || isShooting || !isLoadedWithCatapultRock || rockID == 0) {
        return;
    }
    const Ref<NetworkView> view = Network::FindView(rockID);
    if (view && &view->Object() != rockInCatapult.Get() && view->Get<CatapultRockController>()) {
        AttachRock(rockID);
        ShowLoaded();
    }
}

void CatapultController::Exchange(Stream& stream) {
    stream.Value(rockID);
    stream.Value(isLoadedWithCatapultRock);
}

Routine CatapultController::LoadFirstRock() {
    co_await Seconds(FirstRockDelay);
    if (Network::IsMaster()) {
        CreateRock();
        ShowLoaded();
        isLoadedWithCatapultRock = true;
    }
}

void CatapultController::ShowLoaded() {
    if (animator) {
        animator->Play(LoadingState, 0, 1);
    }
}

void CatapultController::CreateRock() {
    const Ref<SceneObject> rock =
        Network::InstantiateRoomObject(rockPrefab.Name(), rockAttachPoint->Position(), rockAttachPoint->Rotation());
    if (rock) {
        Call<&CatapultController::RpcAttachRock>(To::All, rock->Get<NetworkView>()->Id());
    }
}

void CatapultController::RpcAttachRock(int viewId) {
    AttachRock(viewId);
}

void CatapultController::AttachRock(int viewId) {
    const Ref<NetworkView> view = Network::FindView(viewId);
    const Ref<CatapultRockController> rock = view ? view->Get<CatapultRockController>() : nullptr;
    if (!rock) {
        return;
    }
    SceneObject& object = rock->Object();
    const Vector3 scale = object.LocalScale();
    object.SetPose(rockAttachPoint->WorldPose());
    rockInCatapult = object;
    object.SetParent(rockAttachPoint);
    object.SetLocalPose({Vector3{}, Quaternion{}});
    object.SetLocalScale(scale);
    object.SetActive(true);
    pickableInteracter->EnableInteraction(Object());
    rock->HoldStill();
    rockID = viewId;
}

void CatapultController::RequestShot() {
    Call<&CatapultController::RpcRequestShot>(To::Master, Network::LocalPlayer()->ActorNumber());
}

void CatapultController::RpcRequestShot(Sender sender, int actorNumber) {
    // The rock, and with it the hits, go to the player named; only that player may ask for them.
    if (sender.actorNumber != actorNumber || !Network::IsMaster() || !isLoadedWithCatapultRock || !rockInCatapult) {
        return;
    }
    rockInCatapult->Get<NetworkView>()->TransferOwnership(actorNumber);
    pickableInteracter->DisableInteraction(Object());
    Call<&CatapultController::RpcShoot>(To::All);
}

void CatapultController::RpcShoot() {
    StartRoutine(Shoot());
}

Routine CatapultController::Shoot() {
    Log::Info("Catapult {} shoots", ViewId());
    isShooting = true;
    isLoadedWithCatapultRock = false;
    if (animator) {
        animator->Play(ShotState);
    }
    co_await Seconds(timeFromShotAnimationStartToCatapultRockFlyStart);

    // A client that has just joined may hear of the shot before its rock was attached here: it throws nothing, and
    // the rock, if it has come, would hang where it was made beside the bucket.
    const Ref<CatapultRockController> rock = rockInCatapult ? rockInCatapult->Get<CatapultRockController>() : nullptr;
    if (rock) {
        Throw(*rock);
    } else {
        Log::Info("Catapult {} has no rock here yet and throws nothing", ViewId());
        const Ref<NetworkView> streamed = Network::FindView(rockID);
        const Ref<CatapultRockController> unattached = streamed ? streamed->Get<CatapultRockController>() : nullptr;
        if (unattached) {
            unattached->PutOutOfSight();
        }
    }

    co_await Seconds(ReloadDelay);
    rockInCatapult = nullptr;
    if (animator) {
        animator->Play(LoadingState);
    }
    pickableInteracter->DisableInteraction(Object());
    if (catapultReloadAudio && !catapultLoadingClips.empty()) {
        catapultReloadAudio->PlayOneShot(catapultLoadingClips.front());
    }
    co_await Seconds(LoadingTime);
    if (Network::IsMaster()) {
        if (rockInCatapult) {
            Call<&CatapultController::RpcAttachRock>(To::All, rockInCatapult->Get<NetworkView>()->Id());
        } else {
            CreateRock();
        }
        isLoadedWithCatapultRock = true;
    }
    isShooting = false;
}

void CatapultController::Throw(CatapultRockController& rock) {
    SceneObject& object = rock.Object();
    object.SetParent(nullptr);
    object.SetPose(rockPositionWhenStartingToFlyFromCatapult->WorldPose());
    rock.SetHasBeenThrown(true);

    const Vector3 from = object.Position();
    const Vector3 toward = shotDirection->Position() - from;
    const Vector3 velocity = Length(toward) < SmallestThrow ? Vector3{} : Normalized(toward) * forceMutliplier;
    rock.Launch(velocity, object.Rotation() * angularVelocityOfRockWhenStartsToFly);
    rock.catapultRockRemover->StartRemoving();
    if (catapultShotAudio && !catapultShotClips.empty()) {
        catapultShotAudio->PlayOneShot(GenericPlaySoundController::GetRandomClip(catapultShotClips));
    }
}

void CatapultLeverController::Enabled() {
    WhileEnabled(pickableInteracter->OnPickedUp, &CatapultLeverController::Pull);
}

void CatapultLeverController::Pull(Ref<SceneObject> hand) {
    const Ref<NetworkView> handView = hand->Get<NetworkView>();
    if (handView && handView->IsMine()) {
        catapultController->RequestShot();
    }
}

} // namespace Halvesk
