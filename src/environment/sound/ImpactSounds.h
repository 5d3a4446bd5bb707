#pragma once

#include "platform/audio/AudioSource.h"

#include <optional>

namespace Halvesk {

class RigidBody;

/// Sounds when its body falls on the terrain, the louder the faster.
class OnCollisionPlaySoundController : public Component {
public:
    Ref<AudioSource> audioSource;
    Ref<RigidBody> rigidBody;

    bool CanPlayHitSound(const Collision& collision) const;
    /// Takes the source and the body from its own object.
    void SetFields();

private:
    void CollisionEntered(const Collision& collision) override;
};

/// What a prop is made of.
enum class ObjectType { metalDish, wood, papyrus, book, marble, wall, metalHelmet, candle };

/// The knocks of a prop that can be picked up and thrown.
class SoundPickableController : public Component {
public:
    AudioClips hitClipsMetalDish;
    AudioClips hitClipsWood;
    AudioClips hitClipsPapyrus;
    AudioClips hitClipsBook;
    AudioClips hitClipsMarble;
    AudioClips hitClipsWall;
    AudioClips hitClipsMetalHelmet;
    AudioClips hitClipsCandle;
    ObjectType type = ObjectType::metalDish;

private:
    void CollisionEntered(const Collision& collision) override;
    /// Nothing when the contact makes no sound.
    std::optional<float> LoudnessOf(const Collision& collision) const;
    const AudioClips& OwnClips() const;

    int numberRandom = 0;
};

} // namespace Halvesk
