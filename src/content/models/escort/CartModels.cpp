/*
 * Builds the meshes and animation graphs for a horse-drawn carriage and a mine cart, and an arrow
 * for the road. The Draw functions put parts into a builder, and the public functions turn them
 * into meshes. The horse is the one jointed figure: AddHorseFigure creates its joints, draws a
 * single mesh across them by bone number, and adds an animator whose clips refer to those joints
 * by name. So the names, the order of Legs and the bone numbers must change together. Both graphs
 * are built once and shared.
 */
#include "content/models/escort/CartModels.h"

#include "content/models/Palette.h"
#include "coop/escort/carriage/CartAnimController.h"
#include "coop/escort/carriage/HorseAnimatorController.h"
#include "platform/animation/Animator.h"

#include <numbers>

namespace Halvesk {
namespace {

using namespace CarriageBuild;

constexpr float pi = std::numbers::pi_v<float>;

const Paint CoachPaint = Paint(Palette::Red.Shaded(0.75f)).Mottled(0.04f);
const Paint Trim = Paint(Palette::Gold).Shiny(0.6f);
const Paint Frame = Paint(Palette::DarkWood).Mottled(0.08f);

void DrawCoachBox(const MeshBuilder& shell) {
    constexpr Vector3 size{2.8f, 2.9f, 3.9f};
    constexpr float side = size.x / 2;
    const Paint glass = Paint(Palette::Amber.Shaded(0.6f)).Glowing(0.35f);
    // The box hangs between the axles, its floor above the hubs of the back wheels.
    const MeshBuilder box = shell.At({0, 1.95f, 1.7f});
    // Shapes are placed by their middle, so half the height is added to put the floor at this
    // builder's y = 0. The heights below count from there.
    box.BevelledBox({0, size.y / 2, 0}, size, 0.2f, CoachPaint);
    box.Box({0, 0.02f, 0}, {size.x + 0.2f, 0.18f, size.z + 0.3f}, Frame);
    box.Box({0, size.y + 0.05f, 0}, {size.x + 0.3f, 0.14f, size.z + 0.35f}, Frame);
    box.At({0, size.y + 0.1f, 0}, Euler(0, 45, 0))
        .Scaled({1.05f, 1, 1.4f})
        .Lathe({{1.45f, 0}, {1.2f, 0.22f}, {0, 0.5f}}, Frame, 4);
    for (const MeshBuilder& half : box.BothSides()) {
        // A window in each door, lit from within, and a gilt frame round it.
        half.Box({side + 0.01f, 1.85f, 0}, {0.04f, 0.9f, 1.3f}, glass);
        // Each layer stands a little further out than the one beneath: the glass ends 0.03 from
        // the wall, this bar 0.045 and the rails 0.06. Faces at the same depth would flicker.
        half.Box({side + 0.02f, 1.85f, 0}, {0.05f, 1.02f, 0.08f}, Trim);
        half.Box({side + 0.03f, 2.35f, 0}, {0.06f, 0.08f, 1.44f}, Trim);
        half.Box({side + 0.03f, 1.35f, 0}, {0.06f, 0.08f, 1.44f}, Trim);
        half.Box({side + 0.01f, 0.7f, 0}, {0.05f, 0.6f, 1.6f}, CoachPaint.color.Shaded(0.8f));
        half.Rod({side + 0.06f, 0.25f, 0.7f}, {side + 0.06f, 0.25f, -0.7f}, 0.05f, Trim, 5);
        // Lanterns at the front corners.
        half.Rod({side + 0.05f, 2.4f, 1.85f}, {side + 0.3f, 2.4f, 1.85f}, 0.04f, Palette::DarkIron, 4);
        half.Box({side + 0.35f, 2.45f, 1.85f}, {0.24f, 0.34f, 0.24f}, Paint(Palette::Flame).Glowing(0.8f));
        half.Cone({side + 0.35f, 2.62f, 1.85f}, {side + 0.35f, 2.82f, 1.85f}, 0.17f, Palette::DarkIron, 4);
    }
    box.Box({0, 1.85f, size.z / 2 + 0.01f}, {1.6f, 0.8f, 0.04f}, glass);
    // Luggage on the roof, under a strapped cloth.
    box.At({0, size.y + 0.45f, -0.4f})
        .BevelledBox({}, {1.9f, 0.55f, 1.8f}, 0.12f, Paint(Palette::Linen.Shaded(0.8f)).Mottled());
    box.Rod({-1, size.y + 0.45f, -0.4f}, {1, size.y + 0.45f, -0.4f}, 0.05f, Palette::Leather, 4);
    // The coachman's bench and footboard in front of the box.
    const MeshBuilder bench = shell.At({0, 3.35f, 3.95f});
    bench.Box({0, 0, 0}, {2.3f, 0.16f, 0.8f}, Frame);
    bench.Box({0, 0.35f, -0.35f}, {2.3f, 0.55f, 0.12f}, Frame);
    bench.Box({0, 0.12f, 0}, {2.1f, 0.1f, 0.66f}, Paint(Palette::Leather).Mottled());
    bench.Box({0, -0.8f, 0.6f}, {2.1f, 0.1f, 0.6f}, Frame);
    bench.Beam({0, 0, 0.3f}, {0, -0.8f, 0.7f}, {2, 0.1f}, Frame);
}

// Draws a wheel flat in the XZ plane with its hub along Y, and the callers turn it upright. The
// spokes share out a full circle, so twelve of them stand 30 degrees apart.
void DrawSpokes(const MeshBuilder& hub, float radius, int spokes, const Paint& rim, const Paint& wood) {
    hub.Torus({}, radius - 0.07f, 0.11f, rim, 24);
    hub.Rod({0, -0.22f, 0}, {0, 0.22f, 0}, radius * 0.18f, Palette::DarkIron, 8);
    for (int spoke = 0; spoke < spokes; ++spoke) {
        const float angle = 2 * pi * static_cast<float>(spoke) / static_cast<float>(spokes);
        hub.Beam({}, Vector3{std::cos(angle), 0, std::sin(angle)} * (radius - 0.1f), {0.09f, 0.07f}, wood);
    }
}

void DrawHorseBody(const MeshBuilder& barrel, const Paint& coat) {
    barrel.Ellipsoid({0, 0, 0.1f}, {0.78f, 0.86f, 2.05f}, coat, 10);
    barrel.Ellipsoid({0, 0.12f, 1.45f}, {0.74f, 0.9f, 0.8f}, coat, 8);
    barrel.Ellipsoid({0, 0.16f, -1.35f}, {0.8f, 0.84f, 0.82f}, coat, 8);
    // Harness: collar, girth, traces to the pole.
    barrel.At({0, 0.55f, 2.05f}, Euler(-62, 0, 0)).Torus({}, 0.62f, 0.16f, Paint(Palette::DarkLeather), 10);
    barrel.At({0, 0.1f, 0.5f}, Euler(90, 0, 0)).Torus({}, 0.84f, 0.07f, Palette::Leather, 10);
    for (const MeshBuilder& side : barrel.BothSides()) {
        side.Beam({0.7f, 0.2f, 2}, {0.76f, 0.05f, -0.9f}, {0.06f, 0.12f}, Palette::Leather);
        side.Box({0.75f, 0.06f, 0.5f}, {0.06f, 0.2f, 0.2f}, Trim);
    }
    barrel.Box({0, 0.92f, 0.5f}, {0.7f, 0.12f, 0.6f}, Palette::Red.Shaded(0.7f));
}

// Neck and head are drawn on separate joints. The neck's rod ends at (0, 1.35, 0.55), close to the
// head joint at (0, 1.4, 0.5), so the two stay joined when the head nods. Move one and the other
// must follow.
void DrawHorseHead(const MeshBuilder& neck, const MeshBuilder& head, const Paint& coat, const Paint& mane) {
    neck.TaperedRod({}, {0, 1.35f, 0.55f}, 0.55f, 0.36f, coat, 8);
    neck.At({0, 0.75f, -0.05f}, Euler(-22, 0, 0)).Box({}, {0.16f, 1.5f, 0.34f}, mane);
    head.BevelledBox({0, 0.05f, 0.45f}, {0.46f, 0.52f, 1.1f}, 0.14f, coat);
    head.BevelledBox({0, -0.1f, 1.0f}, {0.4f, 0.38f, 0.42f}, 0.12f, coat.color.Shaded(0.85f));
    for (const MeshBuilder& side : head.BothSides()) {
        side.Sphere({0.22f, 0.16f, 0.55f}, 0.07f, Palette::Charcoal, 6);
        side.Cone({0.14f, 0.3f, 0.05f}, {0.16f, 0.62f, 0}, 0.09f, coat, 4);
        // Blinkers and the bridle.
        side.Box({0.27f, 0.16f, 0.6f}, {0.04f, 0.18f, 0.22f}, Palette::DarkLeather);
        side.Beam({0.24f, -0.12f, 0.95f}, {0.25f, 0.28f, 0.2f}, {0.03f, 0.05f}, Palette::DarkLeather);
    }
    head.Box({0, 0.33f, 0.2f}, {0.14f, 0.16f, 0.4f}, mane);
}

// Both parts hang from their own joints. The upper one is 1.05 long, the distance to the lower
// joint, and ends thicker (0.17) than the lower one begins (0.14), which keeps the joint covered
// as it bends.
void DrawHorseLeg(const MeshBuilder& upper, const MeshBuilder& lower, const Paint& coat, bool isHind) {
    upper.TaperedRod({}, {0, -1.05f, 0}, isHind ? 0.36f : 0.3f, 0.17f, coat, 6);
    lower.TaperedRod({}, {0, -1.0f, 0}, 0.14f, 0.12f, coat, 6);
    lower.TaperedRod({0, -0.72f, 0}, {0, -1.0f, 0}, 0.15f, 0.17f, Palette::Linen.Shaded(0.85f), 6);
    lower.TaperedBox({0, -1.22f, 0.02f}, {0.28f, 0.34f}, {0.24f, 0.26f}, 0.22f, Palette::Charcoal);
}

// x is -1 for left and 1 for right; z is 1 for a fore leg and 0 for a hind leg. AddHorseFigure
// scales them by HoofWidth and HoofBase to place the hip.
struct LegBones {
    const char* upper;
    const char* lower;
    const char* hoof;
    float x;
    float z;
    bool isHind;
};

// The landings in HorseWalk, the hooves in HorseFigure and the bone numbers of the mesh all follow
// this order. The names serve both to create the joints and to aim the walk's keys at them.
constexpr std::array<LegBones, 4> Legs{{{"LeftFrontUpper", "LeftFrontLower", "LeftFrontHoof", -1, 1, false},
                                        {"RightFrontUpper", "RightFrontLower", "RightFrontHoof", 1, 1, false},
                                        {"LeftBackUpper", "LeftBackLower", "LeftBackHoof", -1, 0, true},
                                        {"RightBackUpper", "RightBackLower", "RightBackHoof", 1, 0, true}}};

/// A 4-beat walk: left hind, left fore, right hind, right fore.
AnimationClip HorseWalk() {
    constexpr float length = 0.8f;
    // The share of the cycle at which each leg touches down, in the order of Legs.
    constexpr std::array<float, 4> landings{0.25f, 0.75f, 0, 0.5f};
    AnimationClip walk("Walk", length, AnimationClip::Loops);
    for (std::size_t leg = 0; leg < Legs.size(); ++leg) {
        const float landing = landings[leg];
        // How far a leg is into its own cycle, counted from its landing. Repeat wraps negative
        // values: the left fore leg lands at 0.25, so it is at phase 0.75 when the clip starts.
        const auto phaseAt = [landing](float time) { return Repeat(time - landing, 1); };
        std::vector<AnimationClip::Key> upperKeys;
        std::vector<AnimationClip::Key> lowerKeys;
        for (int key = 0; key < 16; ++key) {
            const float time = static_cast<float>(key) / 16;
            const float phase = phaseAt(time);
            // On the ground for two thirds of the cycle, sweeping back; then lifted and brought forward.
            const float upper = phase < 0.66f ? Lerp(-18, 18, phase / 0.66f) : Lerp(18, -18, (phase - 0.66f) / 0.34f);
            // Zero on the ground, then half a sine wave, so the leg starts and stops folding
            // without a jump. It peaks at 1 halfway through the swing, at phase 0.83.
            const float lift = phase < 0.66f ? 0 : std::sin(pi * (phase - 0.66f) / 0.34f);
            upperKeys.push_back({time, {upper, 0, 0}});
            // A fore leg folds by up to 55 degrees. The negative factor bends a hind leg the other
            // way, by up to 44, as a horse's hock does.
            lowerKeys.push_back({time, {55 * lift * (Legs[leg].isHind ? -0.8f : 1.0f), 0, 0}});
        }
        // One key is handed over per call, so this relies on Rotate adding to the keys that a
        // joint already has.
        for (const auto& key : upperKeys) {
            walk.Rotate(Legs[leg].upper, {key});
        }
        for (const auto& key : lowerKeys) {
            walk.Rotate(Legs[leg].lower, {key});
        }
    }
    walk.Bob("Barrel", {0, 0.05f, 0}, 0, 2).Swing("Neck", {5, 0, 0}, 0.2f, 2).Swing("Tail", {0, 0, 8}, 0, 1);
    // Each event comes 0.01 after its leg's landing at 0, 0.25, 0.5 or 0.75. Change the landings
    // and these must change too, or the events no longer match the feet.
    walk.Call<&OnHorseAnimationEventHandler::LeftBackHoofStep>(0.01f)
        .Call<&OnHorseAnimationEventHandler::LeftFrontHoofStep>(0.26f)
        .Call<&OnHorseAnimationEventHandler::RightBackHoofStep>(0.51f)
        .Call<&OnHorseAnimationEventHandler::RightFrontHoofStep>(0.76f);
    return walk.Linear();
}

AnimationClip HorseStand() {
    AnimationClip stand("Stand", 4, AnimationClip::Loops);
    stand.Swing("Neck", {3, 2, 0}).Swing("Head", {4, 0, 0}, 0.3f).Swing("Tail", {0, 0, 14}, 0, 2);
    return stand.Bob("Barrel", {0, 0.02f, 0}, 0, 1);
}

/// Adds to the walk: the neck and the head look into the turn, and the body leans in.
AnimationClip HorseLean(std::string name, float side) {
    AnimationClip lean(std::move(name), 1, AnimationClip::Loops);
    // A single key makes this a still pose, so the movement comes from the fades between states.
    // The head is the neck's child and adds its 12 degrees to the neck's 18. A side of -1 mirrors
    // the whole pose.
    lean.Rotate("Neck", {{0, {0, 18 * side, 0}}}).Rotate("Head", {{0, {0, 12 * side, 0}}});
    return lean.Rotate("Barrel", {{0, {0, 4 * side, -5 * side}}}).Rotate("Tail", {{0, {0, -10 * side, 0}}});
}

AnimatorGraphRef BuildHorseGraph() {
    using Horse = HorseAnimatorController;
    AnimatorGraph graph;
    AnimatorLayer& body = graph.AddLayer();
    body.State(HorseStand());
    body.State(HorseWalk()).SpeedFrom(Horse::walkSpeedMultiplier);
    // Transitions find states by the names given to their clips, so renaming a clip in HorseStand
    // or HorseWalk means renaming it here.
    body.Transition("Stand", "Walk").When(Horse::isWalking).Fade(0.3f);
    body.Transition("Walk", "Stand").Unless(Horse::isWalking).Fade(0.4f);

    AnimatorLayer& turning = graph.AddLayer(AnimatorLayer::Adds);
    turning.State("Straight");
    turning.State(HorseLean("LeanLeft", -1));
    turning.State(HorseLean("LeanRight", 1));
    // A lean starts beyond 0.3 and ends within 0.15. The gap stops a turning speed that hovers
    // near one limit from flicking between states: at 0.2 a lean that has begun goes on, but a new
    // one doesn't begin.
    turning.Transition("Straight", "LeanLeft").Below(Horse::rotationSpeedAnimatorHash, -0.3f).Fade(0.5f);
    turning.Transition("Straight", "LeanRight").Above(Horse::rotationSpeedAnimatorHash, 0.3f).Fade(0.5f);
    turning.Transition("LeanLeft", "Straight").Above(Horse::rotationSpeedAnimatorHash, -0.15f).Fade(0.6f);
    turning.Transition("LeanRight", "Straight").Below(Horse::rotationSpeedAnimatorHash, 0.15f).Fade(0.6f);

    graph.SetDefault(Horse::walkSpeedMultiplier, 1);
    return graph.Build();
}

} // namespace

SharedMesh CarriageShellMesh() {
    static const SharedMesh mesh = BuildMesh(DrawCoachBox);
    return mesh;
}

// The shape depends on the radius, so unlike the shell and the axles it is built anew on each
// call.
SharedMesh SpokedWheelMesh(float radius) {
    return BuildMesh([radius](const MeshBuilder& wheel) {
        // The turn about Z lays the hub, drawn along Y, on the X axis. DiscWheelMesh turns about X
        // instead, which lays it on Z.
        DrawSpokes(wheel.At({}, Euler(0, 0, 90)), radius, 12, Paint(Palette::DarkIron).Shiny(0.4f), Frame);
    });
}

SharedMesh DiscWheelMesh(float radius) {
    return BuildMesh([radius](const MeshBuilder& wheel) {
        DrawSpokes(wheel.At({}, Euler(90, 0, 0)), radius, 10, Paint(Palette::DarkIron).Shiny(0.4f), Frame);
    });
}

SharedMesh BackAxleMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& axle) {
        axle.Rod({-BackTrack - 0.2f, BackWheelRadius, 0}, {BackTrack + 0.2f, BackWheelRadius, 0}, 0.12f,
                 Palette::DarkIron, 6);
        axle.Beam({0, BackWheelRadius + 0.15f, -0.3f}, {0, BackWheelRadius + 0.15f, FrontAxleAhead}, {0.3f, 0.22f},
                  Frame);
        for (const MeshBuilder& side : axle.BothSides()) {
            // A leaf spring under each side of the box.
            side.At({1.1f, BackWheelRadius + 0.3f, 0})
                .Scaled({1, 0.35f, 1})
                .Torus({}, 0.45f, 0.06f, Palette::DarkIron, 8);
        }
    });
    return mesh;
}

SharedMesh FrontAxleMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& axle) {
        const float height = FrontWheelRadius;
        axle.Rod({-FrontTrack - 0.2f, height, 0}, {FrontTrack + 0.2f, height, 0}, 0.11f, Palette::DarkIron, 6);
        // This upright pin ends at 1.5, inside the beam of BackAxleMesh, whose underside lies at
        // 1.55 - 0.11 = 1.44. Changing either wheel radius can part them.
        axle.Rod({0, height, 0}, {0, height + 0.5f, 0}, 0.18f, Palette::DarkIron, 6);
        // The pole reaches forward to the horse's collar.
        axle.Beam({0, height, 0.2f}, {0, height + 1.0f, HorseAhead - FrontAxleAhead + 3.4f}, {0.16f, 0.14f}, Frame);
        axle.Beam({-0.8f, height + 0.05f, 0.3f}, {0, height + 0.1f, 1.6f}, {0.1f, 0.1f}, Frame);
        axle.Beam({0.8f, height + 0.05f, 0.3f}, {0, height + 0.1f, 1.6f}, {0.1f, 0.1f}, Frame);
    });
    return mesh;
}

AnimatorGraphRef CarriageGraph() {
    static const AnimatorGraphRef graph = [] {
        AnimationClip whole("Whole", 1);
        AnimationClip destroyed("Destroyed", 1.2f);
        // Key times are shares of the clip's length, so 0.5 falls at 0.6 of 1.2. The roll swings
        // to 24 degrees, springs back to 19 and settles at 22, and the last keys leave the body
        // tipped over.
        destroyed.Rotate("", {{0, {}}, {0.5f, {-4, 0, 24}}, {0.75f, {-7, 2, 19}}, {1, {-8, 2, 22}}})
            .Move("", {{0, {}}, {0.5f, {0.3f, -0.6f, 0}}, {1, {0.45f, -0.85f, 0}}});
        AnimationClip hit1("getHit1", 0.45f);
        // Both blows start and end at zero. They are added to the pose of the other layer, so
        // anything left over would show as a jump at the end.
        hit1.Rotate("", {{0, {}}, {0.15f, {0, 0, 5}}, {0.35f, {0, 0, -3}}, {0.65f, {0, 0, 1.5f}}, {1, {}}});
        AnimationClip hit2("getHit2", 0.5f);
        hit2.Rotate("", {{0, {}}, {0.2f, {-4, 2, 0}}, {0.5f, {2, -1, 0}}, {1, {}}})
            .Move("", {{0, {}}, {0.2f, {0, 0.25f, 0}}, {0.45f, {0, -0.05f, 0}}, {1, {}}});

        AnimatorGraph built;
        AnimatorLayer& state = built.AddLayer();
        state.State(whole);
        state.State(destroyed);
        state.FromAny("Destroyed").When(CartAnimController::GetDestroyed).Fade(0.05f);
        state.Transition("Destroyed", "Whole").Unless(CartAnimController::GetDestroyed);
        AnimatorLayer& shudder = built.AddLayer(AnimatorLayer::Adds);
        shudder.State("Still");
        shudder.State(hit1);
        shudder.State(hit2);
        for (const AnimationClip* clip : {&hit1, &hit2}) {
            // The clip's name is also hashed into its trigger, so renaming a clip renames the
            // parameter that starts it. FromAny lets a new blow cut into one that is still
            // playing.
            shudder.FromAny(clip->Name()).On(HashOfName(clip->Name())).Fade(0.03f);
            shudder.Transition(clip->Name(), "Still").After();
        }
        return built.Build();
    }();
    return graph;
}

HorseFigure AddHorseFigure(SceneObject& parent) {
    using namespace HorseBuild;
    static const Paint coat = Paint(Color::Hex(0x7A4A2C)).Mottled(0.05f);
    static const Paint mane = Paint(Palette::Charcoal).Mottled(0.1f);

    SceneObject& figure = parent.AddChild("HorseFigure");
    SceneObject& barrel = figure.AddChild("Barrel", {0, 2.55f, HoofBase / 2});
    SceneObject& neck = barrel.AddChild("Neck", {0, 0.45f, 1.75f}, Euler(-38, 0, 0));
    // The head's 75 degrees work against the neck's -38, so at rest the nose points 37 degrees
    // below level.
    SceneObject& head = neck.AddChild("Head", {0, 1.4f, 0.5f}, Euler(75, 0, 0));
    SceneObject& tail = barrel.AddChild("Tail", {0, 0.55f, -2.0f});
    // A bone's number is its place in this list: barrel, neck, head and tail are 0 to 3, then each
    // leg adds its upper and lower joint. OnBone below uses the same numbers, so the left hind
    // leg, at index 2, has bones 8 and 9.
    std::vector<Ref<SceneObject>> bones{barrel, neck, head, tail};
    HorseFigure horse{.figure = figure, .animator = {}, .hooves = {}, .muzzle = head.AddChild("Muzzle", {0, 0, 1.2f})};
    for (std::size_t leg = 0; leg < Legs.size(); ++leg) {
        const LegBones& bonesOfLeg = Legs[leg];
        // The barrel lies half of HoofBase ahead of the figure's origin. Taking that half off
        // again puts the hind hips at z = 0 and the fore hips at 3.3, as seen from the figure.
        const Vector3 hip{bonesOfLeg.x * HoofWidth, -0.2f, bonesOfLeg.z * HoofBase - HoofBase / 2};
        SceneObject& upper = barrel.AddChild(bonesOfLeg.upper, hip);
        SceneObject& lower = upper.AddChild(bonesOfLeg.lower, Axis::Down * 1.05f);
        bones.emplace_back(upper);
        bones.emplace_back(lower);
        // The drop from the barrel adds up to 0.2 + 1.05 + 1.3 = 2.55, the barrel's own height, so
        // at rest this joint lies on the ground.
        horse.hooves[leg] = lower.AddChild(bonesOfLeg.hoof, Axis::Down * 1.3f);
    }

    const SharedMesh mesh = BuildMesh([&](const MeshBuilder& builder) {
        DrawHorseBody(builder.OnBone(0), coat);
        DrawHorseHead(builder.OnBone(1), builder.OnBone(2), coat, mane);
        builder.OnBone(3).Tube({{{}, 0.2f}, {{0, -0.5f, -0.35f}, 0.18f}, {{0, -1.5f, -0.4f}, 0.08f}}, mane, 5);
        for (std::size_t leg = 0; leg < Legs.size(); ++leg) {
            DrawHorseLeg(builder.OnBone(4 + 2 * static_cast<int>(leg)), builder.OnBone(5 + 2 * static_cast<int>(leg)),
                         coat, Legs[leg].isHind);
        }
    });
    auto& renderer = barrel.Add<MeshRenderer>(mesh);
    renderer.bones = bones;
    renderer.reach = 8;
    // The horses share this graph, while the mesh above is built on each call. The animator goes
    // on the figure because the joints that the clips name all lie below it.
    static const AnimatorGraphRef graph = BuildHorseGraph();
    horse.animator = figure.Add<Animator>(graph);
    return horse;
}

SharedMesh MineCartMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& cart) {
        const Paint iron = Paint(Palette::Iron).Mottled(0.08f);
        const float floor = MineWheelRadius + 0.2f;
        cart.Box({0, floor - 0.05f, 0}, {1.2f, 0.14f, 2.3f}, Frame);
        cart.TaperedBox({0, floor, 0}, {1.45f, 2.0f}, {1.85f, 2.4f}, 1.05f, iron);
        for (const float z : {-1.0f, 0.0f, 1.0f}) {
            // The tub is about 1.74 wide at this height, so a band of 1.95 stands out by 0.1 on
            // either side.
            cart.Box({0, floor + 0.75f, z}, {1.95f, 0.1f, 0.1f}, Palette::DarkIron);
        }
        for (const MeshBuilder& side : cart.BothSides()) {
            side.Rod({MineCartTrack, MineWheelRadius, -MineCartWheelBase},
                     {MineCartTrack, MineWheelRadius, MineCartWheelBase}, 0.05f, Palette::DarkIron, 4);
            for (const float z : {-0.6f, 0.0f, 0.6f}) {
                side.Sphere({0.86f, floor + 0.5f, z}, 0.05f, Palette::DarkIron, 4);
            }
        }
        // The load: ore and a few glinting nuggets.
        for (int lump = 0; lump < 7; ++lump) {
            const float x = -0.45f + 0.15f * static_cast<float>(lump % 4);
            const float z = -0.75f + 0.25f * static_cast<float>(lump);
            cart.Lump({x, floor + 1.0f, z}, {0.42f, 0.3f, 0.4f}, Paint(Palette::DarkStone).Mottled(0.15f), lump);
        }
        for (int nugget = 0; nugget < 4; ++nugget) {
            cart.Lump(
                {-0.35f + 0.25f * static_cast<float>(nugget), floor + 1.22f, 0.5f - 0.35f * static_cast<float>(nugget)},
                {0.16f, 0.13f, 0.16f}, Paint(Palette::Gold).Shiny().Glowing(0.25f), 10 + nugget);
        }
        cart.Rod({0, floor + 0.3f, 1.25f}, {0, floor + 0.3f, 2.0f}, 0.05f, Palette::DarkIron, 4);
        cart.Torus({0, floor + 0.3f, 2.1f}, 0.12f, 0.03f, Palette::DarkIron, 6);
    });
    return mesh;
}

SharedMesh RoadArrowMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& arrow) {
        // The outline is drawn upright with its tip at y = 0.9. The turn about X lays it flat and
        // brings the tip to z = 0.9 times 1.5 = 1.35.
        arrow.Scaled(Vector3{1.5f})
            .At({}, Euler(90, 0, 0))
            .Extrude({{0, 0.9f}, {0.85f, 0.05f}, {0.55f, 0.05f}, {0, 0.55f}, {-0.55f, 0.05f}, {-0.85f, 0.05f}}, 0.06f,
                     Paint(Palette::Gold).Glowing());
        // A second chevron follows behind the first. It is shifted inside the scaling, so -0.8
        // becomes -1.2.
        arrow.Scaled(Vector3{1.5f})
            .At({0, 0, -0.8f}, Euler(90, 0, 0))
            .Extrude({{0, 0.9f}, {0.85f, 0.05f}, {0.55f, 0.05f}, {0, 0.55f}, {-0.55f, 0.05f}, {-0.85f, 0.05f}}, 0.06f,
                     Paint(Palette::Gold).Glowing());
    });
    return mesh;
}

} // namespace Halvesk
