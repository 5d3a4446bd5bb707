#pragma once

#include "foundation/pools/IResetable.h"
#include "foundation/quality/ISettable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class Animator;

/// Keeps the speed of an enemy's animator, and whether it runs at all, the same on every client.
class EnemyAnimatorStateController : public NetworkedComponent, public ISettable, public IResetable {
public:
    float AnimatorSpeed() const;
    void SetAnimatorSpeed(float speed);
    bool AnimatorEnabled() const;
    void SetAnimatorEnabled(bool enabled);

    void SetReferences(Ref<Animator> newAnimator) { animator = newAnimator; }
    /// Remembers the animator's present state as the one that a reset restores.
    void SetReferences() override;
    void ResetElement() override;

private:
    void Exchange(Stream& stream) override;

    Ref<Animator> animator;
    float defaultAnimatorSpeed = 1;
    bool defaultAnimatorEnabled = true;
};

} // namespace Halvesk
