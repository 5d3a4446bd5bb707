/*
 * Builds the fire spells from a few shared looks: a flame, black smoke and a blast made of several
 * layers. Each Build function adds its spell component, sets its timings, sounds and damage area,
 * then adds particles and, for the claws and the meteors, an animated model. In those two the clip
 * itself sets off the blast at a given key, through a callback that finds the effect by name. Clip
 * times are fractions of the clip's length, so seconds are divided by it first.
 */
#include "archery/spells/fire/ArrowRain.h"
#include "archery/spells/fire/Explosion.h"
#include "archery/spells/fire/FireArrow.h"
#include "archery/spells/fire/FireClaws.h"
#include "archery/spells/fire/MeteorShower.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/models/archery/SpellModels.h"
#include "content/sounds/archery/ArcherySounds.h"
#include "content/sounds/archery/SpellSounds.h"
#include "content/templates/archery/ArrowTemplates.h"
#include "content/templates/archery/ElementParticles.h"
#include "content/templates/spells/SpellKit.h"
#include "foundation/game/Quality.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"

namespace Halvesk {
namespace {

// The spell's origin hangs this far above the ground. Spawn height, damage capsule, impact points
// and embers all rely on it, so none of them may use a height of its own.
constexpr float meteorHeight = 26;
// Must share no factor with the 5 in MeteorImpact. With 22 each meteor gets its own distance from
// the centre; with 20 only four distances would occur.
constexpr int meteorCount = 22;

// The maps are warm and bright, so fire needs deep reds and black smoke to stand out against them.
constexpr Color blaze = Color::Hex(0xE8380C);
constexpr Color soot = Color::Hex(0x241A1A);

// The colour runs from bright flame to deep red and ends as clear soot, so flames darken before
// they vanish. The wider maxDrift lets some rise faster than others.
ParticleSettings Flames(float width) {
    ParticleSettings flames = Particles::Fire(width);
    flames.colorOverLife = {{0, Palette::Flame}, {0.2f, Palette::Fire}, {0.55f, blaze}, {1, soot.WithAlpha(0)}};
    flames.glow = 0.15f;
    flames.maxDrift *= 1.5f;
    return flames;
}

ParticleSettings Soot(float width) {
    ParticleSettings smoke = Particles::Smoke(width);
    smoke.color = soot.WithAlpha(0.8f);
    smoke.lifetime = {1.1f, 1.7f};
    // Drawn before the default order, so the flames show in front of their smoke.
    smoke.drawOrder = -1;
    return smoke;
}

/// A ball of fire about that wide that rolls upwards as smoke, with sparks and a wave along the ground.
Effect Blast(float width) {
    // Everything scales with the width, including the lift: negative gravity makes the ball rise,
    // and a wider one rises faster.
    ParticleSettings ball = Bursting(Particles::Fireball(width), 24, width * 0.2f);
    ball.lifetime = {0.7f, 1.3f};
    ball.gravity = -width;
    ball.colorOverLife = {{0, Color::Hex(0xFFF4C0)},
                          {0.12f, Palette::Flame},
                          {0.3f, Palette::Fire},
                          {0.6f, blaze},
                          {1, soot.WithAlpha(0)}};
    ball.glow = 0.1f;
    return {{Bursting(Soot(width * 0.45f), 8, width * 0.3f), Axis::Up * (width * 0.2f)},
            {ball},
            {Bursting(Particles::Sparks(Palette::Flame, width * 0.5f), 30)},
            {Particles::Shockwave(Palette::Fire, width * 2), {0, 0.2f, 0}}};
}

/// Sets off the effect of that name below the animator, at a local place, however often it has gone off before.
auto BurstOf(const char* effectName, const Vector3& place) {
    // Both values are captured by copy, as the clip runs this long after BurstOf has returned; the
    // name is only a pointer, so pass a literal. The named child must exist and each of its
    // children must carry a ParticleSystem. Emit adds to what is already in the air, so one effect
    // can serve impacts that overlap.
    return [=](SceneObject& model) {
        SceneObject& effect = *model.FindChild(effectName);
        effect.SetLocalPosition(place);
        for (const SceneObject* layer : effect.Children()) {
            ParticleSystem& particles = *layer->Get<ParticleSystem>();
            particles.Emit(particles.burst);
        }
    };
}

std::string MeteorName(int meteor) {
    return "Meteor" + std::to_string(meteor);
}

/// The impacts wind outwards and inwards over the whole area.
Vector3 MeteorImpact(int meteor, float radius) {
    // The square root spreads impacts evenly by area instead of crowding the centre. Meteor 0
    // lands in the middle, meteor 1 at 0.8 * sqrt(5/22), about 0.38 of the radius, meteor 4 at
    // 0.76 and meteor 5 back in at 0.30.
    const float distance = radius * 0.8f * std::sqrt(static_cast<float>(meteor * 5 % meteorCount) / meteorCount);
    // Turning by the golden angle keeps successive impacts from lining up. The step down brings
    // the point from the spell's origin to the ground.
    return Euler(0, 137.5f * static_cast<float>(meteor), 0) * Axis::Forward * distance + Axis::Down * meteorHeight;
}

AnimationClip MeteorFall(float radius) {
    constexpr float length = 7.5f;
    // A fall of 0.9 seconds as a fraction of the clip, which is 0.12.
    constexpr float fall = 0.9f / length;
    constexpr float instant = 0.004f;
    const Vector3 approach{7, meteorHeight, 3};
    AnimationClip clip("Fall", length);
    for (int meteor = 0; meteor < meteorCount; ++meteor) {
        // Starts are spread from 0.01 to 0.79, about 0.28 seconds apart. The last meteor lands at
        // 0.91, or 6.8 seconds, which leaves room for its closing key before the clip ends.
        const float start = 0.01f + 0.78f * static_cast<float>(meteor) / (meteorCount - 1);
        const float end = start + fall;
        const Vector3 impact = MeteorImpact(meteor, radius);
        // A meteor comes in on a slant from the height of the origin. It grows to full size in the
        // first quarter of its fall and shrinks to nothing just after landing, so it is unseen
        // outside it. The blast is set off at the landing key.
        clip.Move(MeteorName(meteor), {{start, impact + approach}, {end, impact}})
            .Scale(MeteorName(meteor),
                   {{start, {}}, {start + fall / 4, Vector3{1}}, {end, Vector3{1}}, {end + instant, {}}})
            .At(end, BurstOf("Impact", impact));
    }
    return clip.Linear();
}

} // namespace

void BuildFireArrow(SceneObject& root, const SpellDescription& description) {
    auto& spell = AddSpell<FireArrow>(root, description);
    spell.timeOfArrowBurningInSeconds = 8;
    spell.putOnFireGrownScale = 3;
    spell.putOnFireShrinkedScale = 4;
    spell.timeOfPutOnFireSound = 0.5f;
    spell.putOnFireSoundMuteSpeed = 1;
    spell.putOnFireSound = AddSpellSound(root, ArcherySounds::Ignitions()[0], 0.4f);
    spell.fireArrowHitSound = AddSpellSound(root, ArcherySounds::Ignitions()[1], 0.5f);
    spell.fireArrowOnFireSound = AddSpellSound(root, ArcherySounds::Flames()[0], 0.2f);
    spell.fireArrowOnFireSound->loop = true;

    ParticleSettings flame = Flames(0.95f);
    flame.rate = 45;
    // Flame and smoke move with the arrow; the trail below is not local, so it stays where it was
    // shed.
    flame.isLocal = true;
    ParticleSettings smoke = Soot(0.6f);
    smoke.rate = 9;
    smoke.isLocal = true;
    // Left behind in the air as the arrow flies, a streak of fire that reads from across the map, where the flame on
    // the arrow itself is a spark.
    ParticleSettings trail = Flames(0.7f);
    trail.rate = 0;
    // Emission by distance keeps the streak equally dense at any speed. At 4 per unit, the cap of
    // 256 covers 64 units of flight.
    trail.ratePerDistance = 4;
    trail.maxParticles = 256;
    trail.speed = 0;
    trail.minDrift = trail.maxDrift = {};
    trail.lifetime = {0.3f, 0.45f};
    trail.sizeOverLife = {{0, 1}, {1, 0.35f}};
    trail.glow = 0.45f;
    AddSpellParticles(spell, {{smoke, Axis::Up}, {flame}, {trail}});
}

void BuildFireClaws(SceneObject& root, const SpellDescription& description) {
    constexpr float standing = FireClaws::timeAfterFireClawsExploding;
    constexpr float length = 4;
    // The blast comes 0.08 seconds after the claws' standing time. The keys built on it must stay
    // in order, between 0.1 and 1, so the standing time has to lie above 0.56 and below 3.8
    // seconds.
    constexpr float burst = standing / length + 0.02f;
    const float radius = description.data.spellRadius;

    auto& spell = AddSpell<FireClaws>(root, description);
    spell.groundHitLayerMask = SpellGround;
    spell.dealingDamageTimeInSeconds = standing;
    spell.defaultDamage = description.data.damage;
    spell.defaultAudioSource = AddSpellSound(root, SpellSounds::Claws(), 0.6f);
    spell.explosionAudioSource = AddSpellSound(root, SpellSounds::Blast(), 0.6f);
    // The capsule lies along Z because that axis points out of the ground here.
    spell.aOECollider = AddSpellArea(root, CapsuleShape{.radius = radius, .height = radius * 3, .axis = Along::Z});

    // The spell's forward axis is the ground's normal.
    const Quaternion upright = Euler(90, 0, 0);
    ParticleSettings flames = Lasting(Flames(2.4f), standing, 45);
    flames.box = {radius * 1.3f, 0, radius * 1.3f};
    // The flames' box is flat in its own frame, so it hangs below a turned child to lie along the
    // ground.
    AddSpellParticles(spell, {{flames}}, &root.AddChild("Upright", {}, upright));

    const Vector3 whole{1};
    SceneObject& model = AddSpellModel(spell, AnimationClip("Grasp", length)
                                                  .Scale("Claws", {{0, {1, 0, 1}},
                                                                   {0.05f, {1.1f, 1.2f, 1.1f}},
                                                                   {0.1f, whole},
                                                                   {burst - 0.06f, whole},
                                                                   {burst, {0.5f, 1.2f, 0.5f}},
                                                                   {burst + 0.03f, {}}})
                                                  .Linear()
                                                  .At(burst, BurstOf("Burst", Axis::Up)));
    model.SetLocalRotation(upright);
    AddModel(model, "Claws", FireClawsMesh()).Object().SetLocalScale(Vector3{1.15f, 1.45f, 1.15f} * radius);
    // The clip's callback looks for "Burst" below this model, so the name and the parent must stay
    // as they are.
    AddEffect(model, "Burst", Blast(radius * 2), IsMobileQuality());
}

void BuildArrowRain(SceneObject& root, const SpellDescription& description) {
    auto& spell = AddSpell<ArrowRain>(root, description);
    // Set before the loop below, which reads it back so that the streaks keep to the arrows'
    // angles.
    spell.angleDifferencePerArrow = 3.5f;
    spell.arrowPrefab = ArrowTemplate();
    spell.audioSource = root.Add<AudioSource>(SpellSounds::Volley(), 0.5f);

    // The arrows are too quick and thin to be seen, so a streak of fire follows each. It starts clear of the face.
    Effect fan;
    const int perSide = spell.numberOfArrowsToSpawnPerSideOfOriginalArrow;
    // Runs over both sides and the middle: with 3 arrows per side it makes 7 streaks, from -10.5
    // to 10.5 degrees.
    for (int arrow = -perSide; arrow <= perSide; ++arrow) {
        ParticleSettings streak = Flames(1);
        streak.direction = Euler(0, 0, spell.angleDifferencePerArrow * static_cast<float>(arrow)) * Axis::Right;
        streak.cone = 0;
        streak.radius = 0;
        // At this speed a streak covers 63 units in its 0.7 seconds of life.
        streak.speed = 90;
        streak.minDrift = streak.maxDrift = {};
        streak.lifetime = 0.7f;
        streak.sizeOverLife = {{0, 0.25f}, {0.5f, 1.3f}};
        streak.stretch = 0.04f;
        fan.push_back({Lasting(streak, 0.4f, 45), streak.direction * 8});
    }
    AddSpellParticles(spell, fan);
}

void BuildExplosion(SceneObject& root, const SpellDescription& description) {
    const float radius = description.data.spellRadius;
    auto& spell = AddSpell<Explosion>(root, description);
    spell.delayFromCastToDealDamageToEnemiesInSeconds = 0.1f;
    spell.dealingDamageTimeInSeconds = 0.4f;
    spell.audioSource = AddSpellSound(root, SpellSounds::Blast(), 0.85f);
    spell.aOECollider = AddSpellArea(root, SphereShape{radius});

    Effect effect = Blast(radius * 2.2f);
    ParticleSettings column = Lasting(Soot(radius * 0.55f), 0.9f, 18);
    // Raising the upper drift more than the lower both lifts the smoke and draws it out into a
    // column.
    column.minDrift *= 2;
    column.maxDrift *= 2.5f;
    effect.push_back({column});
    effect.push_back({Lasting(Flames(radius * 0.7f), 1.2f, 24)});
    effect.push_back({Bursting(Particles::Debris(Palette::Charcoal, 5), 24)});
    AddSpellParticles(spell, effect);
}

void BuildMeteorShower(SceneObject& root, const SpellDescription& description) {
    const float radius = description.data.spellRadius;
    auto& spell = AddSpell<MeteorShower>(root, description);
    spell.heightOfMeteorsSpawnArea = meteorHeight;
    spell.audioSource = AddSpellSound(root, SpellSounds::Meteors(), StormSpell::baseVolumeValue);
    spell.audioSource->minDistance = 45;
    // Centred on the spell's origin, the capsule needs twice the height to reach the ground.
    spell.aOECollider = AddSpellArea(root, CapsuleShape{.radius = radius, .height = meteorHeight * 2});

    constexpr float duration = 6.5f;
    const Vector3 area{radius * 1.3f, 0, radius * 1.3f};
    ParticleSettings embers = Lasting(Flames(2.2f), duration, 35);
    embers.box = area;
    AddSpellParticles(spell, {{StormCloud(area * 1.3f, 5, Color::Hex(0x3A1410), duration, 16), {5, 0, 2}},
                              {StormCloud(area, 2.5f, blaze, duration, 8), {5, -2, 2}},
                              {embers, Axis::Down * meteorHeight}});

    ParticleSettings tail = Flames(3.2f);
    tail.rate = 0;
    // The slanting fall is about 27 units long, so each meteor sheds some 40 puffs. With a rate of
    // 0 it sheds none while it waits.
    tail.ratePerDistance = 1.5f;
    tail.lifetime = {0.35f, 0.55f};
    SceneObject& model = AddSpellModel(spell, MeteorFall(radius));
    for (int meteor = 0; meteor < meteorCount; ++meteor) {
        AddParticles(AddModel(model, MeteorName(meteor), MeteorMesh()).Object(), "Tail",
                     ForQuality(tail, Lighter(tail)));
    }
    // A single blast serves all the meteors, as BurstOf moves it to each impact in turn.
    AddEffect(model, "Impact", Blast(7), IsMobileQuality());
}

} // namespace Halvesk
