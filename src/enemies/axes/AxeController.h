#pragma once

#include "enemies/axes/IThrower.h"
#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/rendering/Material.h"
#include "platform/scene/Template.h"

#include <optional>

namespace Halvesk {

class AudioSource;
class AxeHandle;
class MeshRenderer;
class PhotonPrefabPoolElement;
class PlayerController;

/// A thrown axe. It is disabled until it is thrown; then every client flies its own copy in a straight line. The
/// victim's client decides that it has killed, and tells the others to stick it in the victim's head.
class AxeController : public NetworkedComponent, public IResetable, public IThrower {
public:
    static constexpr float AxeDodgedTextDuration = 2;
    static constexpr float AxeDodgedTextDistance = 1;

    /// On the victim's client, with its actor number.
    static inline Event<int> OnPlayerGotHit;

    // Set by the template.
    float throwSpeed = 20;
    bool isRotating = true;
    float StartingRotationSpeed = 900; ///< Degrees a second.
    Ref<AudioSource> axeWhoosh;
    Ref<AudioSource> playerFlesh; ///< On an object of its own, which a `ParentReseter` brings back.
    Ref<AudioSource> woodHit;
    Ref<AudioSource> stoneHit;
    Ref<MeshRenderer> axeMeshRenderer;
    SharedMaterial defaultAxeMeshRendererMaterial;
    SharedMaterial ghostMaterial;
    Template fleshSound; ///< Optional: played in place of `playerFlesh`.
    Ref<PhotonPrefabPoolElement> poolElement;

    Ref<Halvesk::AxeHandle> AxeHandle;

    bool HadHitPlayer() const { return hadHitPlayer; }
    bool IsAxeDodgedBySpecialAbility() const { return isAxeDodgedBySpecialAbility.value_or(false); }
    /// Only the first decision of a throw counts.
    void SetIsAxeDodgedBySpecialAbility(bool isDodged);

    void SetThrowDirection(const Vector3& direction) override;
    const Vector3& ThrowDirection() const { return throwDirection; }
    /// Stops and silences the flight.
    void MarkAxeAsItHitSomething();
    /// Stops it where it is, with the sound of striking the obstacle: of wood, or else of stone.
    void StickIn(const SceneObject& obstacle);
    void DisableVisualsOnNetwork();

    void TriggerEntered(Collider& other) override { Touch(other); }
    void CollisionEntered(const Collision& collision) override;
    void ResetElement() override;

    static void DeclareCalls(RemoteCalls<AxeController>& calls);

private:
    void Enabled() override;
    void Update() override;

    void RpcPlayPlayerFleshSound();
    void RpcSetAxeParentToHead(Sender sender, int viewId, Quaternion rotation);
    void RpcDisableVisuals();

    void Fly();
    bool IsOverdue() const;
    void Silence();
    void Touch(Collider& other);
    void ShowDodge();
    void KillPlayer(PlayerController& player, SceneObject& bodyPart);
    void SetCollidersEnabled(bool enabled);

    Vector3 throwDirection{};
    float rotationSpeed = 0;
    float lifeTime = 0;
    bool hitAlready = false;
    bool hadHitPlayer = false;
    bool displayedDodgeMessage = false;
    std::optional<bool> isAxeDodgedBySpecialAbility;
};

} // namespace Halvesk
