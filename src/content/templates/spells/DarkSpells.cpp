/*
 * Builds the dark spells: each Build function adds the spell's component to the root, then fills
 * in its sounds, damage areas, particles and models, sized from the description's spell radius.
 * Effects that the portal and the chaos spell bring forth themselves are separate templates,
 * handed over as fields. Animated parts are found by name, so the name given to a model must match
 * the one in its clip or graph. Key times in the clips are fractions of the clip's length, not
 * seconds.
 */
#include "archery/spells/dark/AccelerateBlackHole.h"
#include "archery/spells/dark/DarkChaos.h"
#include "archery/spells/dark/DarkDebuff.h"
#include "archery/spells/dark/DarkPortal.h"
#include "archery/spells/dark/DarkTrap.h"
#include "archery/spells/dark/HomingArrow.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/models/archery/SpellModels.h"
#include "content/sounds/archery/SpellSounds.h"
#include "content/templates/archery/ElementParticles.h"
#include "content/templates/spells/SpellKit.h"
#include "foundation/game/Quality.h"
#include "foundation/pools/PrefabPoolElementAfterTimeDestroyer.h"
#include "foundation/pools/PrefabPoolElementController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"

namespace Halvesk {
namespace {

/// Shadows that rise from a level patch of that width.
ParticleSettings Wisps(float width) {
    // Starts from the dark element's own aura and flattens the emitting box to zero height, so
    // that every wisp begins on one plane.
    ParticleSettings wisps = ElementAura(AbilityParticleType::dark, 1.5f);
    wisps.box = {width, 0, width};
    wisps.lifetime = {0.8f, 1.3f};
    wisps.stretch = 0.25f;
    return wisps;
}

// The child must keep the name "Runes", because the clips of both callers animate it by that name.
// It lies 0.2 above the model's origin, clear of the surface below.
void AddRuneCircle(SceneObject& model, float radius) {
    MeshRenderer& circle = AddModel(model, "Runes", RuneCircleMesh(), {0, 0.2f, 0});
    circle.castsShadows = false;
    circle.Object().SetLocalScale(radius);
}

// One shared template, built on first use. The hole lives exactly as long as
// DarkPortal::DamageWindow, so the sight and the damage end together if that constant changes. The
// root starts at scaleRange.x, which keeps the component's default; only the upper end is set
// here.
Template SwirlTemplate() {
    static const Template swirl("DarkSwirl", [](SceneObject& root) {
        auto& hole = root.Add<AccelerateBlackHole>();
        hole.Speed = 0.5f;
        hole.scaleRange.y = 4.2f;
        hole.scaleTime = 0.4f;
        hole.destroyTime = DarkPortal::DamageWindow;
        root.SetLocalScale(hole.scaleRange.x);
        root.Add<MeshRenderer>(VoidMesh());
        // A violet glow round the black, brightest at its edge, so the hole reads against dark ground and at range.
        MeshRenderer& horizon = AddModel(root, "Horizon", VoidMesh());
        horizon.Object().SetLocalScale(1.3f);
        horizon.castsShadows = false;
        horizon.SetMaterial(MakeMaterial(
            {.color = Color::Hex(0xC890FF), .shading = Shading::Unlit, .blending = Blending::Additive, .rim = 1}));
        // Each size gives its ring a different tilt and spin. Dividing by the size makes small
        // rings turn faster: at 0.7 the first component is 60 / 0.7, about 86, and at 1.0 it is
        // 60.
        for (const float size : {0.7f, 0.85f, 1.0f}) {
            SceneObject& ring = AddModel(root, "Ring", VoidRingMesh(), {}, Euler(size * 400, size * 700, 0)).Object();
            ring.SetLocalScale(size);
            hole.Quads.push_back({ring, Vector3{60, -90, 40} / size});
        }
    });
    return swirl;
}

// Builds from the outside in: the drag parent, the hand below it, then one bone per finger. The
// trap keeps references to the parent, the renderer and the animator, so it can move the hand and
// open or close it.
void AddGraspingHand(DarkTrap& trap) {
    AnimationClip open("Open", 1);
    AnimationClip closed("Closed", 1);
    trap.dragParent = trap.Object().AddChild("DragParent");
    trap.handRenderer = AddModel(*trap.dragParent, "Hand", GraspingHandMesh(), {0, -5, 0});
    trap.handRenderer->SetMaterial(MakeMaterial({.blending = Blending::Fade, .rim = 0.4f}));
    SceneObject& hand = trap.handRenderer->Object();
    hand.SetLocalScale(1.9f);
    // The hand itself is bone 0, so finger n becomes bone n + 1. Adding a bone before these would
    // shift every finger the mesh is weighted to.
    trap.handRenderer->bones = {hand};
    for (int finger = 0; finger < GraspingFingers; ++finger) {
        const std::string name = "Finger" + std::to_string(finger);
        // Finger 0 stands opposite the others, like a thumb. The rest fan out 44 degrees apart:
        // finger 1 at -66, finger 2 at -22, finger 3 at 22.
        const Quaternion around = Euler(0, finger == 0 ? 180 : 44.0f * finger - 110, 0);
        trap.handRenderer->bones.push_back(hand.AddChild(name, around * Axis::Forward * 0.9f, around));
        // Each clip holds a single key per finger, so it is a pose rather than a movement; the
        // motion comes from the fade between the two states.
        open.Rotate(name, {{0, {38, 0, 0}}});
        closed.Rotate(name, {{0, {6, 0, 0}}});
    }

    AnimatorGraph graph;
    AnimatorLayer& fingers = graph.AddLayer();
    fingers.State(open);
    fingers.State(closed);
    // The states go by the names of their clips, while "Close" and "Open" in When are the
    // conditions that switch them.
    fingers.Transition("Open", "Closed").When("Close").Fade(0.3f);
    fingers.Transition("Closed", "Open").When("Open");
    trap.handAnimator = hand.Add<Animator>(graph.Build());
}

void AddLightning(SceneObject& parent, float height) {
    // The graph is shared by all bolts. The bolt keeps its full height while its width pulses,
    // then narrows to nothing; the key at 0.6 falls 0.33 seconds into the 0.55 second clip.
    static const AnimatorGraphRef strike = AnimatorGraph::Of(
        AnimationClip("Strike", 0.55f)
            .Scale("Bolt", {{0, {1.5f, 1, 1.5f}}, {0.3f, {0.7f, 1, 0.7f}}, {0.6f, {1.1f, 1, 1.1f}}, {1, {0, 1, 0}}}));
    SceneObject& lightning = parent.AddChild("Lightning");
    lightning.SetLocalScale(height);
    AddModel(lightning, "Bolt", LightningMesh()).castsShadows = false;
    lightning.Add<Animator>(strike);
}

// Makes a new template on each call, unlike SwirlTemplate, because name and radius differ per
// blast. The radius is captured by value, so the builder does not depend on the parameter still
// being alive.
Template ChaosBlastTemplate(std::string name, float radius) {
    return Template(std::move(name), [radius](SceneObject& root) {
        root.Add<PrefabPoolElementController>();
        // Has to outlast the cloud below, whose particles live up to 1.3 seconds.
        root.Add<PrefabPoolElementAfterTimeDestroyer>().secondsToDestroy = 1.5f;
        AddSpellSound(root, SpellSounds::DarkBlast(), radius / 8).playWhenEnabled = true;

        AddLightning(root, radius * 6);

        ParticleSettings cloud = Particles::Fireball(radius * 2.1f);
        cloud.lifetime = {0.7f, 1.3f};
        cloud.colorOverLife = {
            {0, Color::Hex(0xF0D0FF)}, {0.2f, Palette::DarkMagic}, {0.6f, Color::Hex(0x24103A)}, {1, Colors::Clear}};
        cloud.glow = 0.1f;
        ParticleSettings pillar = Bursting(Particles::Sparks(Palette::DarkMagic, radius * 0.9f), 24, radius * 0.3f);
        pillar.cone = 12;
        pillar.stretch = 0.15f;
        for (const ParticleSettings& layer : {cloud, pillar, Particles::Shockwave(Palette::DarkMagic, radius * 2.4f)}) {
            AddParticles(root, "Layer", ForQuality(layer, Lighter(layer)), {0, 0.3f, 0});
        }
    });
}

} // namespace

void BuildDarkDebuff(SceneObject& root, const SpellDescription& description) {
    const float radius = description.data.spellRadius;
    auto& spell = AddSpell<DarkDebuff>(root, description);
    spell.audioSource = AddSpellSound(root, SpellSounds::Whispers(), 0.5f);
    spell.aOECollider = AddSpellArea(root, SphereShape{radius});
    // Emission stops half a second before the debuff ends. Souls live up to 1.6 seconds, so the
    // last of them can linger 1.1 seconds past it.
    ParticleSettings souls = Lasting(Wisps(radius * 1.3f), spell.debuffTime - 0.5f, 12);
    souls.colorOverLife = {{0, Colors::Clear}, {0.25f, Color::Hex(0xC8FFD8)}, {1, Palette::DarkMagic.WithAlpha(0)}};
    souls.lifetime = {1.2f, 1.6f};
    AddSpellParticles(spell, {{Lasting(Wisps(radius * 1.3f), spell.debuffTime - 0.5f, 45)}, {souls}});

    // The clip is as long as the debuff, so the circle opens in the first 6% and closes in the
    // last 6%: for a debuff of 10 seconds, 0.6 seconds each.
    const AnimationClip turn = AnimationClip("Turn", spell.debuffTime)
                                   .Scale("Runes", {{0, {}}, {0.06f, Vector3{1}}, {0.94f, Vector3{1}}, {1, {}}})
                                   .Rotate("Runes", {{0, {}}, {1, {0, 140, 0}}})
                                   .Linear();
    AddRuneCircle(AddSpellModel(spell, turn), radius);
}

void BuildHomingArrow(SceneObject& root, const SpellDescription& description) {
    AddSpell<HomingArrow>(root, description).audioSource = root.Add<AudioSource>(SpellSounds::Seeking(), 0.35f);
}

void BuildDarkPortal(SceneObject& root, const SpellDescription& description) {
    const float radius = description.data.spellRadius;
    auto& spell = AddSpell<DarkPortal>(root, description);
    spell.swirl = SwirlTemplate();
    spell.audioSource = AddSpellSound(root, SpellSounds::Vortex(), 0.55f);
    spell.aOECollider = AddSpellArea(root, SphereShape{radius});

    ParticleSettings halo = Particles::Halo(Palette::DarkMagic, radius * 4.2f);
    // The rings have no speed; shrinking alone makes them seem to be drawn in. With a radius of 5
    // a ring goes from 20 wide to 6 while it fades in.
    const ParticleSettings inrush = {.speed = 0,
                                     .lifetime = 0.8f,
                                     .size = radius * 4,
                                     .sizeOverLife = {{0, 1}, {1, 0.3f}},
                                     .color = Palette::DarkMagic,
                                     .colorOverLife = {{0, Colors::Clear}, {1, Colors::White}},
                                     .look = ParticleLook::Ring};
    // A ring born at the very end lives another 0.8 seconds, so it is gone about 0.1 seconds after
    // the damage window closes.
    constexpr float duration = DarkPortal::DamageWindow - 0.7f;
    ParticleSettings rays = Particles::Sparks(Color::Hex(0xE0B0FF), radius);
    rays.radius = radius * 0.8f;
    rays.gravity = 0;
    rays.stretch = 0.2f;
    AddSpellParticles(spell,
                      {{Lasting(halo, duration, 3)}, {Lasting(inrush, duration, 3)}, {Lasting(rays, duration, 50)}});
}

void BuildDarkTrap(SceneObject& root, const SpellDescription& description) {
    // The plate is smaller than the spell's radius, and collider, wisps, runes and pit all follow
    // it: a radius of 5 gives a plate of 3 and a pit scaled to 4.2.
    const float plate = description.data.spellRadius * 0.6f;
    auto& spell = AddSpell<DarkTrap>(root, description);
    spell.groundHitLayerMask = SpellGround;
    spell.enemyLayer = LayerMask::Of(LayerType::bodyPart);
    spell.damageCollider = AddSpellArea(root, SphereShape{plate});
    spell.mineArmAudio = AddSpellSound(root, SpellSounds::Grasp(), 0.7f);
    spell.dragUpAnimation = {{0, 0}, {0.3f, -0.8f}, {0.5f, -1}};
    // Begins at -1, where the upward curve ends, so the hand does not jump between the two. Times
    // the multiplier of 6 that extreme is -6, and both thresholds below lie just inside that size,
    // so change these values together.
    spell.dragDownAnimation = {{0, -1}, {0.25f, -0.85f}, {1, 0.2f}};
    spell.dragMultiplier = 6;
    spell.closeHandDragUpEvalutionThreshold = 5.7f;
    spell.enemiesDragDownEvaluationTreshold = -5.2f;
    spell.xHandOffset = 0;
    AddGraspingHand(spell);

    ParticleSettings wisps = Wisps(plate * 1.2f);
    wisps.rate = 8;
    AddSpellParticles(spell, {{wisps}});

    SceneObject& model =
        AddSpellModel(spell, AnimationClip("Throb", 2, AnimationClip::Loops).Swing("Runes", {0, 12, 0}));
    AddRuneCircle(model, plate);
    AddModel(model, "Pit", VoidMesh()).Object().SetLocalScale({plate * 1.4f, 0.3f, plate * 1.4f});
}

void BuildDarkChaos(SceneObject& root, const SpellDescription& description) {
    const float radius = description.data.spellRadius;
    auto& spell = AddSpell<DarkChaos>(root, description);
    spell.groundLayer = SpellGround;
    spell.enemyLayer = LayerMask::Of(LayerType::bodyPart);
    // The spell has no sound or particles of its own here; both come with the blasts. A radius of
    // 6 gives minor blasts of 3.9 over an area range of 9.6, and ten blasts 0.35 seconds apart
    // span 3.15 seconds.
    spell.majorExplosion = {radius, ChaosBlastTemplate("MajorChaosBlast", radius)};
    spell.minorExplosion = {radius * 0.65f, ChaosBlastTemplate("MinorChaosBlast", radius * 0.65f)};
    spell.explosionsAreaRange = radius * 1.6f;
    spell.explosionsAmount = 10;
    spell.explosionsInterval = 0.35f;
}

} // namespace Halvesk
