/*
 * Emits, ages and draws particles. Play only arms the emission; LateUpdate then ages the live
 * particles and lets EmitDue work out how many new ones are owed, each made by EmitAt. Once
 * nothing lives and nothing is emitted, LateUpdate rests until Play or EmitAt resumes it. The
 * system is marked idle while it holds no particles, so whatever adds or removes them must keep
 * that mark in step.
 */
#include "platform/rendering/ParticleSystem.h"

#include "platform/rendering/DrawList.h"
#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {
namespace {

/// A longer move in one frame is a jump, and leaves no particles along its way.
constexpr float LongestEmittingMove = 10;

// One generator seeds all systems, so that two with the same settings do not emit in step.
std::uint64_t NextParticleSeed() {
    static RandomSource seeds;
    return seeds.Next();
}

/// Calls the function for the particle systems on the active objects below one.
template <class Function>
void ForSystemsBelow(const SceneObject& object, Function function) {
    for (const SceneObject* child : object.Children()) {
        // An inactive object hides its whole branch, even children that are active themselves. The
        // starting object's own system is left to the caller.
        if (child->IsActiveSelf()) {
            if (const Ref<ParticleSystem> system = child->Get<ParticleSystem>()) {
                function(*system);
            }
            ForSystemsBelow(*child, function);
        }
    }
}

Vector3 DirectionInCone(RandomSource& random, const Vector3& axis, float degrees) {
    // Drawing the height along the axis evenly, not the angle, spreads directions evenly over the
    // cone's cap. At 60 degrees it lies in 0.5..1, at 180 in -1..1, which is the whole sphere.
    const float along = Lerp(1, std::cos(Radians(degrees)), random.Value());
    // Rounding could push the difference just below zero, whose root is not a number.
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    const float turn = random.Range(0.0f, 2 * Pi);
    return FromToRotation(Axis::Forward, axis) * Vector3{across * std::cos(turn), across * std::sin(turn), along};
}

} // namespace

ParticleSystem::ParticleSystem(const ParticleSettings& settings)
    : ParticleSettings(settings), random(NextParticleSeed()) {
    SetIdle(true);
}

void ParticleSystem::Play(WithChildren children) {
    if (!isEmitting && Object().IsActive()) {
        Resume(Phase::LateUpdate);
        isEmitting = true;
        isStopped = false;
        isBurstOwed = true;
        playTime = 0;
        // Starting with one owed makes the first particle appear at once; at a rate of 0.5 it
        // would otherwise take two seconds. A system with only a burst gets no extra one.
        owed = rate > 0 ? 1 : 0;
    }
    if (children == WithChildren::Yes) {
        // The walk already reaches every depth, so each system is called without its children, or
        // deeper ones would be called repeatedly.
        ForSystemsBelow(Object(), [](ParticleSystem& system) { system.Play(WithChildren::No); });
    }
}

void ParticleSystem::Stop(WithChildren children) {
    isEmitting = false;
    // Tells a stopped system from one whose duration ran out: IsPlaying is false at once here, but
    // there stays true until the last particle dies.
    isStopped = true;
    if (children == WithChildren::Yes) {
        ForSystemsBelow(Object(), [](ParticleSystem& system) { system.Stop(WithChildren::No); });
    }
}

// Leaves the emission alone: a system that is emitting goes on with new particles.
void ParticleSystem::Clear(WithChildren children) {
    particles.clear();
    SetIdle(true);
    if (children == WithChildren::Yes) {
        ForSystemsBelow(Object(), [](ParticleSystem& system) { system.Clear(WithChildren::No); });
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitAt(Object().Position());
    }
}

void ParticleSystem::Simulate(float seconds) {
    constexpr float step = 0.05f;
    // Short steps give the particles different ages and places along their flight, where one long
    // step would bear them all together. 0.12 seconds run as 0.05, 0.05 and 0.02.
    for (; seconds > 0; seconds -= step) {
        Age(std::min(seconds, step));
        if (isEmitting) {
            EmitDue(std::min(seconds, step));
        }
    }
}

void ParticleSystem::Enabled() {
    Drawable::Enabled();
    if (playsWhenEnabled) {
        Play(WithChildren::No);
    }
}

void ParticleSystem::Disabled() {
    Drawable::Disabled();
    Stop(WithChildren::No);
    Clear(WithChildren::No);
}

void ParticleSystem::LateUpdate() {
    // Ageing comes first, so that new particles are drawn at their birthplace before they move.
    if (!particles.empty()) {
        Age(Time::Delta());
    }
    if (isEmitting) {
        EmitDue(Time::Delta());
    }
    // A crowd's systems wait for a death or a spell, most of them for all their lives.
    if (particles.empty() && !isEmitting) {
        RestFrom(Phase::LateUpdate);
    }
}

void ParticleSystem::Age(float seconds) {
    // An exponential makes the loss the same at any frame rate: with a drag of 1, about 37% of the
    // speed is left after a second, however it is divided. Drift is kept apart from velocity, so
    // drag and gravity leave it alone.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept + Axis::Down * (gravity * seconds);
        particle.position += (particle.velocity + particle.drift) * seconds;
        particle.angle += particle.spin * seconds;
        // Age is a share of the lifetime, so a particle that lives 2 seconds gains 0.5 a second
        // and goes at 1.
        particle.age += particle.ageing * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= 1; });
    SetIdle(particles.empty());
}

// The burst waits for this, so that whoever plays a system can still place and tune it.
void ParticleSystem::EmitDue(float seconds) {
    const Vector3 position = Object().Position();
    if (std::exchange(isBurstOwed, false)) {
        // Starts the trail here, so that the way moved before playing leaves no particles.
        lastPosition = position;
        Emit(burst);
    } else if (Distance(lastPosition, position) > LongestEmittingMove) {
        lastPosition = position;
    }

    // The fraction is carried to the next frame: a rate of 10 adds 0.16 in 0.016 seconds, which
    // yields a particle about every sixth frame.
    owed += std::max(rate, 0.0f) * seconds + ratePerDistance * Distance(lastPosition, position);
    const int count = FloorToInt(owed);
    owed -= static_cast<float>(count);
    for (int i = 1; i <= count; ++i) {
        // Spreads the particles over the way moved, so a fast object leaves no clumps: four lie at
        // a quarter, a half, three quarters and the end.
        EmitAt(Lerp(lastPosition, position, static_cast<float>(i) / static_cast<float>(count)));
    }
    lastPosition = position;

    playTime += seconds;
    // Checked after emitting, so even a duration of 0 gives its burst.
    isEmitting = isLooping || playTime < duration;
}

// Needs a mesh with vertices, which EmitAt checks. A vertex whose bone is missing or null follows
// the renderer's object.
Vector3 ParticleSystem::CornerOf(const MeshRenderer& shape) {
    const std::vector<MeshVertex>& corners = shape.mesh->vertices;
    const MeshVertex& corner = corners[random.Range(0, static_cast<int>(corners.size()))];
    const SceneObject* carrier = &shape.Object();
    if (corner.bone < shape.bones.size() && shape.bones[corner.bone]) {
        carrier = shape.bones[corner.bone].Get();
    }
    return carrier->TransformPoint(corner.position);
}

void ParticleSystem::EmitAt(const Vector3& origin) {
    if (ParticleCount() >= maxParticles) {
        return;
    }
    // Takes the room for the full count at once, so later births need no new allocation.
    particles.reserve(maxParticles);
    SetIdle(false);
    // Emit may be called while the system rests, and without this its particles would never age.
    Resume(Phase::LateUpdate);
    const auto draw = [this](const Spread& spread) { return random.Range(spread.min, spread.max); };
    const auto shares = [this] { return Vector3{random.Value(), random.Value(), random.Value()}; };

    // A local system's particles are kept in the object's space and turned only when drawn;
    // turning them here too would do it twice.
    const Quaternion turn = isLocal ? Quaternion{} : Object().Rotation();
    const Vector3 inBox = box * (shares() - 0.5f);
    Vector3 offset = turn * (inBox + random.InsideUnitSphere() * radius);
    if (shapeRenderer && shapeRenderer->mesh && !shapeRenderer->mesh->vertices.empty() && !isLocal) {
        // Subtracting the origin cancels its addition below, leaving the corner plus the random
        // offset. Corners are in world space, so local systems skip them.
        offset += CornerOf(*shapeRenderer) - origin;
    }
    const Vector3 heading = turn * DirectionInCone(random, direction, cone);
    // The floor under the lifetime avoids a division by zero: a lifetime of 0 ages by 1000 a
    // second.
    particles.push_back({.position = isLocal ? offset : origin + offset,
                         .velocity = heading * draw(speed),
                         .drift = glm::mix(minDrift, maxDrift, shares()),
                         .color = color,
                         .size = draw(size),
                         .angle = random.Range(0.0f, 2 * Pi),
                         .spin = Radians(draw(spin)),
                         .age = 0,
                         .ageing = 1 / std::max(draw(lifetime), 0.001f)});
}

void ParticleSystem::Draw(DrawList& list) const {
    if (particles.empty()) {
        return;
    }
    const SceneObject& object = Object();
    const float scale = isLocal ? std::abs(object.Scale().x) : 1;
    const Matrix4 toWorld = isLocal ? object.WorldMatrix() : Matrix4{1};
    const Quaternion turn = isLocal ? object.Rotation() : Quaternion{};

    // One test of the view for the whole system, with a ball about all its particles as large as the largest.
    Vector3 least{Infinity};
    Vector3 greatest{-Infinity};
    float largest = 0;
    float fastest = 0;
    for (const Particle& particle : particles) {
        least = glm::min(least, particle.position);
        greatest = glm::max(greatest, particle.position);
        largest = std::max(largest, particle.size);
        if (stretch > 0) {
            fastest = std::max(fastest, SquaredLength(particle.velocity + particle.drift));
        }
    }
    const Vector3 middle = (least + greatest) / 2;
    const Vector3 center = isLocal ? Vector3{toWorld * Vector4{middle, 1}} : middle;
    // Half the diagonal of the centres' box, plus half the largest size and half the longest
    // streak. Centres 6 apart with size 1 and no stretch give 3.5. `fastest` holds a square, so
    // one root serves all particles.
    const float reach =
        (Length(greatest - least) / 2 + largest * sizeOverLife.Most() / 2) * scale + std::sqrt(fastest) * stretch / 2;
    if (!list.Sees(center, reach)) {
        return;
    }

    // The graphics card makes each particle's corners.
    const auto kind = static_cast<QuadKind>(static_cast<int>(QuadKind::Particle) + static_cast<int>(look));
    const std::uint8_t glowing = ToByte(glow);
    list.BeginParticles(object.Position(), drawOrder);
    for (const Particle& particle : particles) {
        const float half = particle.size * sizeOverLife.At(particle.age) * scale / 2;
        const Vector3 velocity = isLocal ? turn * particle.velocity : particle.velocity;
        // The melting depth grows with the particle but is never zero; flat ones get just the
        // minimum. The seed comes from the birth size, so it stays the same from frame to frame:
        // 0.5 gives 488.5, wrapped to 38.5.
        list.AddParticle({.center = isLocal ? Vector3{toWorld * Vector4{particle.position, 1}} : particle.position,
                          .half = half,
                          .streak = stretch > 0 ? (velocity + particle.drift) * (stretch / 2) : Vector3{},
                          .angle = particle.angle,
                          .color = Packed(particle.color * colorOverLife.At(particle.age)),
                          .details = {isFlat ? 0.001f : half * 0.6f + 0.001f, Repeat(particle.size * 977, 50)},
                          .kind = kind,
                          .glow = glowing,
                          .isFlat = isFlat,
                          .isStretched = stretch > 0});
    }
}

} // namespace Halvesk
