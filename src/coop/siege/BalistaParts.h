#pragma once

#include "platform/animation/NameHash.h"
#include "platform/audio/AudioClip.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/scene/Template.h"

#include <vector>

namespace Halvesk {

class Animator;
class AudioSource;
class CollisionEvents;
class HandsController;
class MeshRenderer;
class TrailRenderer;

/// Creates the ballista's bolts and looses them on every client.
class BalistaShootController : public NetworkedComponent {
public:
    /// Units a second, along the bolt's right axis.
    static constexpr float BoltSpeed = 200;

    // Set by the template.
    Template balistaBolt;
    Ref<SceneObject> boltAttachPoint;

    /// On the shooter's client.
    void Shoot();

    static void DeclareCalls(RemoteCalls<BalistaShootController>& calls);

private:
    void ReleaseBolt(Sender sender, int boltViewId, Vector3 position, Vector3 eulerAngles, Vector3 localScale,
                     Vector3 velocity);
};

/// The shot and the winding of the ballista, as its user's client streams them.
class BalistaAnimatorController : public NetworkedComponent {
public:
    static inline const NameHash shoot{"Shoot"};
    static inline const NameHash load{"Load"};

    Ref<Animator> animator;

    bool IsShoot() const { return isShoot; }
    void SetIsShoot(bool value);
    bool IsLoading() const { return isLoading; }
    void SetIsLoading(bool value);
    float AnimatorSpeed() const { return animatorSpeed; }
    void SetAnimatorSpeed(float value);

private:
    void Exchange(Stream& stream) override;

    float animatorSpeed = 1;
    bool isShoot = false;
    bool isLoading = false;
};

/// The ballista's twang and winch, heard by everybody.
class BalistaSoundController : public NetworkedComponent {
public:
    enum class BalistaSoundType { Shoot, Reload };

    AudioClips shootSounds;
    AudioClipRef reloadSound;
    Ref<AudioSource> shotAudioSource;
    Ref<AudioSource> reloadAudioSource;

    void SendSound(BalistaSoundType type);

    static void DeclareCalls(RemoteCalls<BalistaSoundController>& calls);

private:
    void PlayBalistaSound(int type);
};

/// The loaded bolt that lies in the ballista's groove.
class BalistaBoltVisibilityController : public NetworkedComponent {
public:
    Ref<MeshRenderer> boltRenderer;

    bool IsVisible() const { return isVisible; }
    void SetIsVisible(bool visible);

private:
    void Exchange(Stream& stream) override;

    bool isVisible = true;
};

/// The hands that are seen on the ballista's handles while somebody works it.
class BalistaHandsController : public Component {
public:
    Ref<SceneObject> leftHandBalista;
    Ref<SceneObject> rightHandBalista;
    Ref<SceneObject> positionLeftHand;

    void SetHands(bool active);

private:
    void Update() override;
};

/// On the player's rig: the hands that the ballista hides and gives back.
class BalistaHandsPositionReference : public Component {
public:
    Ref<SceneObject> leftHand;
    Ref<SceneObject> rightHand;
    Ref<MeshRenderer> leftHandMesh;
    Ref<MeshRenderer> rightHandMesh;
    Ref<HandsController> handsControllerRightHanded;
    Ref<HandsController> handsControllerLeftHanded;

    /// The set of the player's handedness.
    Ref<HandsController> GetHandsController() const;
};

/// The flying bolt's trail, and the dust where it strikes.
class BalistaBoltEffectsController : public Component {
public:
    Ref<CollisionEvents> collisionEvents;
    Ref<TrailRenderer> trailRenderer;
    Template dustPrefab;

private:
    void Enabled() override;
    void Disabled() override;
    void OnBoltCollision(const Collision& collision);
};

/// Takes a loosed bolt away after a while, on its owner's client.
class BalistaBoltRemover : public NetworkedComponent {
public:
    float timeToRemove = 5;

private:
    void Enabled() override;
    Routine RemoveLater();
};

} // namespace Halvesk
