#pragma once

#include "platform/math/Random.h"
#include "platform/rendering/Drawable.h"
#include "platform/rendering/Gradient.h"

namespace Halvesk {

class MeshRenderer;

/// A number that each particle draws for itself: `2` or `{1, 3}`.
struct Spread {
    float min = 0;
    float max = 0;

    constexpr Spread() = default;
    constexpr Spread(float constant) : min(constant), max(constant) {}
    constexpr Spread(float min, float max) : min(min), max(max) {}
};

enum class ParticleLook : std::uint8_t {
    Soft,  ///< A blurred dot: flames, glows, magic.
    Cloud, ///< A ragged puff: smoke, dust, mist.
    Disc,  ///< A sharp dot: drops, snow.
    Ring,  ///< A shock wave or a ripple.
    Star,  ///< A four-pointed glint.
    Shard, ///< A sharp diamond: splinters, ice, leaves.
};

/// What a particle system emits. Lengths are world units, whatever the object's scale, unless `isLocal`.
/// content/models/ParticlePresets.h has settings to start from.
struct ParticleSettings {
    bool playsWhenEnabled = true;
    bool isLooping = true;
    /// The seconds for which a system that does not loop emits.
    float duration = 1;
    /// Particles a second.
    float rate = 10;
    /// Particles for each unit that the object moves.
    float ratePerDistance = 0;
    /// Particles at once, each time it starts to play.
    int burst = 0;
    int maxParticles = 128;

    /// Particles start within this distance of a point in a box of that size around the object.
    float radius = 0;
    Vector3 box{};
    /// They fly along this axis of the object, give or take `cone` degrees; 180 is every way.
    Vector3 direction = Axis::Up;
    float cone = 15;
    Spread speed = 1;
    /// A steady drift in world space, drawn between the two for each axis.
    Vector3 minDrift{};
    Vector3 maxDrift{};
    /// Downward acceleration; a negative one lifts.
    float gravity = 0;
    /// The share of its speed that a particle loses in a second, roughly.
    float drag = 0;
    /// Particles move, turn and scale with the object instead of staying behind.
    bool isLocal = false;

    Spread lifetime = 1;
    /// The diameter.
    Spread size = 0.5f;
    Ramp<float> sizeOverLife = 1.0f;
    /// Taken at birth, and multiplied by `colorOverLife`.
    Color color;
    Gradient colorOverLife{{0.6f, Colors::White}, {1, Colors::White.WithAlpha(0)}};
    ParticleLook look = ParticleLook::Soft;
    /// From 0, which covers what lies behind, to 1, which only adds light.
    float glow = 0;
    /// Degrees a second.
    Spread spin = 0;
    /// Draws a particle as long as the way it flies in that many seconds: sparks, rain.
    float stretch = 0;
    /// Lies level instead of facing the eye.
    bool isFlat = false;
    /// As a material's.
    int drawOrder = 0;
};

/// Whether a call also goes to the systems on the active objects below.
enum class WithChildren { No, Yes };

/// Emits, moves and draws particles in scaled time. Its settings are its own fields, and may change at any moment.
/// Disabling it stops and clears it.
class ParticleSystem : public Drawable, public ParticleSettings {
public:
    explicit ParticleSystem(const ParticleSettings& settings = {});

    /// If set, particles start at the corners of this renderer's mesh, where it is drawn, instead of at the object.
    Ref<MeshRenderer> shapeRenderer;

    /// Starts anew unless it is emitting already; live particles stay.
    void Play(WithChildren children = WithChildren::Yes);
    /// Ends the emission and lets the live particles run out.
    void Stop(WithChildren children = WithChildren::Yes);
    void Clear(WithChildren children = WithChildren::Yes);
    /// Adds particles now, playing or not.
    void Emit(int count);
    /// Runs that many seconds ahead at once.
    void Simulate(float seconds);

    bool IsEmitting() const { return isEmitting; }
    /// From Play until Stop or, without a loop, until the last particle has died.
    bool IsPlaying() const { return isEmitting || (!isStopped && !particles.empty()); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Draw(DrawList& list) const override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Vector3 drift;
        Color color;
        float size;
        float angle;
        float spin;
        float age; ///< In 0..1.
        float ageing;
    };

    void Enabled() override;
    void Disabled() override;
    void LateUpdate() override;

    void Age(float seconds);
    void EmitDue(float seconds);
    void EmitAt(const Vector3& origin);
    Vector3 CornerOf(const MeshRenderer& shape);

    std::vector<Particle> particles;
    RandomSource random;
    Vector3 lastPosition{};
    float playTime = 0;
    float owed = 0;
    bool isEmitting = false;
    bool isStopped = true;
    bool isBurstOwed = false;
};

} // namespace Halvesk
