/*
 * Turns collisions into sounds in two ways. One controller plays its own source on hitting the
 * terrain layer, with a volume taken from the body's speed. The other works out a loudness, picks
 * a clip from the list for its type, and plays it on a temporary source added for that knock.
 */
#include "environment/sound/ImpactSounds.h"

#include "environment/sound/GenericPlaySoundController.h"
#include "environment/sound/TemporarySource.h"
#include "foundation/layers/LayerType.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"

namespace Halvesk {
namespace {

constexpr float SpeedAtFullVolume = 100;
// A relative speed of exactly this much is still silent.
constexpr float FastestSilentKnock = 0.5f;
constexpr float KnockLifetime = 4;

} // namespace

bool OnCollisionPlaySoundController::CanPlayHitSound(const Collision& collision) const {
    // A hit while the source is still playing is ignored, so quick bounces don't restart the
    // sound.
    return !audioSource->IsPlaying() && collision.object->Layer() == static_cast<int>(LayerType::terrain);
}

void OnCollisionPlaySoundController::SetFields() {
    audioSource = Get<AudioSource>();
    rigidBody = Get<RigidBody>();
}

void OnCollisionPlaySoundController::CollisionEntered(const Collision& collision) {
    if (CanPlayHitSound(collision)) {
        // A speed of 25 gives a volume of 0.25.
        audioSource->volume = Length(rigidBody->velocity) / SpeedAtFullVolume;
        audioSource->Play();
    }
}

void SoundPickableController::CollisionEntered(const Collision& collision) {
    const std::optional<float> loudness = LoudnessOf(collision);
    if (!loudness) {
        return;
    }
    const AudioClips& clips = OwnClips();
    numberRandom = AmbientRandom.Range(0, static_cast<int>(clips.size()));
    AudioSource& source = AddTemporarySource(Object(), clips.at(numberRandom), *loudness, KnockLifetime);
    source.spatialBlend = 1;
    source.minDistance = 0.7f;
    source.maxDistance = 2;
    source.Play();
}

std::optional<float> SoundPickableController::LoudnessOf(const Collision& collision) const {
    const float speed = Length(collision.relativeVelocity);
    if (speed <= FastestSilentKnock) {
        return std::nullopt;
    }
    // A prop with a body sounds by its own kinetic energy, not by the relative speed: a mass of 2
    // at speed 3 gives 9.
    if (const Ref<RigidBody> body = Get<RigidBody>()) {
        return body->mass * 0.5f * SquaredLength(body->velocity);
    }
    // Without a body, only contact with another prop of this kind sounds.
    const Ref<SoundPickableController> other = collision.object->Get<SoundPickableController>();
    if (!other) {
        return std::nullopt;
    }
    // A relative speed of 4 gives 0.75. Papyrus gives 0 rather than nothing, so a source is still
    // added and played, at no volume.
    return other->type == ObjectType::papyrus ? 0 : (speed - 2) * 0.125f + 0.5f;
}

const AudioClips& SoundPickableController::OwnClips() const {
    switch (type) {
    case ObjectType::metalDish: return hitClipsMetalDish;
    case ObjectType::wood: return hitClipsWood;
    case ObjectType::papyrus: return hitClipsPapyrus;
    case ObjectType::book: return hitClipsBook;
    case ObjectType::marble: return hitClipsMarble;
    case ObjectType::wall: return hitClipsWall;
    case ObjectType::metalHelmet: return hitClipsMetalHelmet;
    // Candle leaves the switch for the return below, which also gives a list to a value outside
    // the enum.
    case ObjectType::candle: break;
    }
    return hitClipsCandle;
}

} // namespace Halvesk
