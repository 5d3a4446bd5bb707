#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Halvesk {

/// A movement of named bones, written as keys through which smooth curves are laid.
///
///     AnimationClip walk("Walk", 1.1f, AnimationClip::Loops);
///     walk.Swing("LeftThigh", {30, 0, 0}).Swing("RightThigh", {30, 0, 0}, 0.5f)
///         .Move("Hips", {{0, {0, 0, 0}}, {0.25f, {0, 0.1f, 0}}, {0.5f, {0, 0, 0}}, {0.75f, {0, 0.1f, 0}}})
///         .Call<&Footsteps::Play>(0.25f);
///
/// Times are shares of the clip's length, 0 to 1. Values are relative to the bone's rest pose (the pose it has when
/// the animator first runs), so one clip fits figures of any build. A bone is an object below the animator, found by
/// name; "" is the animator's own object, and bones that a figure lacks are skipped. A looping clip runs from its last
/// key back into its first; any other holds its first and last keys.
class AnimationClip {
public:
    enum Ending { Holds, Loops };
    enum class Property : std::uint8_t { Rotation, Position, Scale };

    struct Key {
        float time;
        Vector3 value;
    };
    struct BoneAngles {
        std::string_view bone;
        Vector3 angles;
    };

    /// One property of one bone. Its value is the curve through `keys` plus all `waves`.
    struct Track {
        std::string bone;
        Property property;
        std::vector<Key> keys;
        std::vector<std::function<Vector3(float time)>> waves;
    };
    struct Cue {
        float time;
        std::function<void(SceneObject& animated)> raise;
    };

    /// An empty clip, which leaves the bones to the layers beneath.
    AnimationClip() = default;
    /// `length` is in seconds.
    AnimationClip(std::string name, float length, Ending ending = Holds);

    /// Turns a bone by Euler angles in degrees, about its own axes.
    AnimationClip& Rotate(std::string_view bone, std::initializer_list<Key> keys);
    /// Shifts a bone, in its parent's space.
    AnimationClip& Move(std::string_view bone, std::initializer_list<Key> keys);
    /// Multiplies a bone's scale; zero hides what hangs on it.
    AnimationClip& Scale(std::string_view bone, std::initializer_list<Key> keys);
    /// Keys the angles of several bones at one time. Each bone moves between the poses that name it.
    AnimationClip& Pose(float time, const std::vector<BoneAngles>& bones);
    /// Adds `angles` x sin(360 x (`cycles` x time + `phase`)) to whatever else turns the bone: gaits, wings, breath.
    AnimationClip& Swing(std::string_view bone, Vector3 angles, float phase = 0, float cycles = 1);
    /// As `Swing`, for the position.
    AnimationClip& Bob(std::string_view bone, Vector3 offset, float phase = 0, float cycles = 1);
    /// Joins the keys by straight lines in place of eased curves: a wheel, or a clip that is scrubbed.
    AnimationClip& Linear();

    /// Each time the clip passes `time`, calls that method of the component of its class beside the animator, if
    /// there is one, enabled or not.
    template <auto Method, class... Arguments>
    AnimationClip& Call(float time, Arguments... arguments) {
        return At(time, [arguments...](SceneObject& animated) { CallOn(animated, Method, arguments...); });
    }
    /// As `Call`, for anything else. `raise` is given the animator's object.
    AnimationClip& At(float time, std::function<void(SceneObject& animated)> raise);

    const std::string& Name() const { return name; }
    float Length() const { return length; }
    bool IsLooping() const { return ending == Loops; }
    const std::vector<Track>& Tracks() const { return tracks; }
    /// In order of time.
    const std::vector<Cue>& Cues() const { return cues; }
    Vector3 Evaluate(const Track& track, float time) const;

private:
    template <class Receiver, class Result, class... Parameters, class... Arguments>
    static void CallOn(SceneObject& animated, Result (Receiver::*method)(Parameters...), Arguments... arguments) {
        if (const Ref<Receiver> receiver = animated.Get<Receiver>()) {
            ((*receiver).*method)(arguments...);
        }
    }

    Track& TrackOf(std::string_view bone, Property property);
    AnimationClip& AddKeys(std::string_view bone, Property property, std::initializer_list<Key> keys);
    Vector3 CurveThrough(const std::vector<Key>& keys, float time) const;

    std::string name;
    float length = 1;
    Ending ending = Holds;
    bool isLinear = false;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
};

} // namespace Halvesk
