#pragma once

#include "archery/spells/ArrowSpell.h"
#include "platform/rendering/Gradient.h"

#include <vector>

namespace Halvesk {

class Animator;
class MeshRenderer;

/// A trap on level ground. When an enemy steps into it, it hurts all who are near, and a hand rises and drags the dead
/// under. The owner lays and springs it; every client plays the hand.
class DarkTrap : public ArrowSpell {
public:
    // Set by the template.
    LayerMask groundHitLayerMask;
    LayerMask enemyLayer;
    Ref<Collider> damageCollider;
    /// The steepest ground that takes the trap, in degrees.
    float maxHitAngle = 45;
    Ref<AudioSource> mineArmAudio;
    /// How deep the hand is, over each of its two movements, before `dragMultiplier`.
    Ramp<float> dragDownAnimation;
    Ramp<float> dragUpAnimation;
    float dragDownDuration = 2;
    float dragUpDuration = 1;
    float dragMultiplier = 1;
    Ref<SceneObject> dragParent;
    Ref<MeshRenderer> handRenderer;
    Ref<Animator> handAnimator;
    float fadeDragDownEvaluationPogressThreshold = 0.7f;
    /// The height at which the rising hand closes.
    float closeHandDragUpEvalutionThreshold = -1;
    float handFadeSpeedMultiplier = 3;
    /// The depth from which the dead sink with the hand.
    float enemiesDragDownEvaluationTreshold = -1.5f;
    float xHandOffset = 0.6f;

    static void DeclareCalls(RemoteCalls<DarkTrap>& calls);

private:
    void Exchange(Stream& stream) override;
    void TriggerEntered(Collider& other) override;
    void Attach() override;
    void Strike(const Collision& collision) override;
    void Reset() override;

    void SetTrapPosition(const Vector3& position);
    void SetTrapUp(const Vector3& up);
    void SetShouldPlaceTrap(bool shouldPlace);
    void PlaceTrap();
    /// Owner only: down onto the ground below the contact.
    void SetSpellAtSpace();
    /// Owner only: arms the trigger.
    void EnableMine();
    void Spring();

    void AnimateTrapRPC(std::vector<int> enemiesId, int offsetEnemyID);
    void CacheEnemies(const std::vector<int>& enemiesId);
    Vector3 CalculateHandOffset(int offsetEnemyID) const;
    void OpenHand();
    void CloseHand();
    /// Moves the hand to that point of a curve, and returns by how much.
    Vector3 DragHand(const Ramp<float>& animation, float progress);
    Routine Grasp(int offsetEnemyID);
    Routine DragUpCoroutine(Vector3 offset);
    Routine DragDownCoroutine();
    Routine CloseHandCoroutine();
    Routine FadeHand(float alpha);

    RoutineHandle destroyCoroutine;
    /// The dead, who are dragged down.
    std::vector<Ref<SceneObject>> cachedEnemies;
    float dragEvaluation = 0;
    Vector3 collisionPoint{};
    Vector3 trapPosition{};
    Vector3 trapUp = Axis::Up;
    bool shouldPlaceTrap = false;
};

} // namespace Halvesk
