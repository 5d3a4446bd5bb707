#pragma once

#include "platform/animation/AnimatorGraph.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// What a layer of an animator is playing; during a cross-fade, the state that it is heading for.
struct AnimatorStateInfo {
    /// `HashOfName` of the state's name.
    int nameHash = 0;
    /// Of the clip, in seconds, at speed 1.
    float length = 0;
    /// The state's own pace, without the animator's.
    float speed = 1;
    /// Clip lengths played since the state began; it goes on beyond 1.
    float normalizedTime = 0;

    bool Is(NameHash name) const { return nameHash == name.value; }
};

/// Plays a graph of clips on the objects below it, between Update and LateUpdate, also where nobody looks.
/// Disabling it freezes the pose. Deactivating its object returns it to the default states and parameters.
class Animator final : public Component {
public:
    explicit Animator(AnimatorGraphRef graph);
    ~Animator() override;

    /// A factor on the pace of all layers. At 0 the pose still follows `Play`.
    float speed = 1;

    /// Parameters go by name or by `HashOfName`. One that the graph never uses is kept all the same.
    void SetBool(NameHash flag, bool value) { SetFloat(flag, value ? 1 : 0); }
    bool GetBool(NameHash flag) const { return GetFloat(flag) != 0; }
    void SetFloat(NameHash number, float value);
    float GetFloat(NameHash number) const;
    /// Stays set until a transition consumes it.
    void SetTrigger(NameHash trigger) { SetBool(trigger, true); }
    void ResetTrigger(NameHash trigger) { SetBool(trigger, false); }

    /// Jumps to a state, at a share of its clip; 1 is the clip's end, not its start. Cues before that are not raised.
    void Play(NameHash state, int layer = 0, float normalizedTime = 0) { CrossFade(state, 0, layer, normalizedTime); }
    void CrossFade(NameHash state, float seconds, int layer = 0, float normalizedTime = 0);
    /// Sets the time of the present state.
    void Scrub(float normalizedTime, int layer = 0) { Play(CurrentState(layer).nameHash, layer, normalizedTime); }
    AnimatorStateInfo CurrentState(int layer = 0) const;

    /// Moves the bones now, without waiting for this frame's animation step.
    void ApplyPose();

    /// The frame's animation step.
    static void AdvanceAll(float seconds);

private:
    struct Playback;

    void Enabled() override;
    void Disabled() override;
    void Deactivating() override;
    void Advance(float seconds);
    static void PrefetchAhead(std::size_t place);

    std::unique_ptr<Playback> playback;
};

} // namespace Halvesk
