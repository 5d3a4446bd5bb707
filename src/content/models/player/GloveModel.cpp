/*
 * Builds gloved hands from a set of poses, and a controller held in one. GloveMesh keeps one mesh
 * for each pair of side and pose; when it is missing, PoseOf supplies the angles and
 * BuildRightGlove draws palm, fingers, thumb and forearm. There is one set of shapes, for the
 * right hand, and a left hand is drawn by the same calls through a mirrored builder. Leather,
 * straps, studs and fingertips are untinted, while the white cloth takes the colour of the
 * renderer's material.
 */
#include "content/models/player/GloveModel.h"

#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"

#include <array>
#include <map>

namespace Halvesk {
namespace {

constexpr Paint GloveLeather = Paint(Palette::Leather).Untinted();
constexpr Paint GloveStrap = Paint(Palette::DarkLeather).Untinted();
constexpr Paint GloveStud = Paint(Palette::Gold).Untinted().Shiny();
constexpr Paint Fingertip = Paint(Palette::Skin).Untinted();
constexpr Paint GloveCloth = Colors::White;

/// The palm of a right hand faces -X, and lies this far to the side of what it holds.
constexpr float PalmX = 0.068f;

/// Degrees: how far each joint curls towards the palm, and how far the finger tilts upwards.
struct FingerPose {
    // From the knuckle outwards. The joints are nested, so the angles add up: 58, 76 and 62 turn
    // the tip of a closed finger by 196 degrees in all.
    std::array<float, 3> curl;
    float splay = 0;
};

struct HandPose {
    /// From the index finger down.
    std::array<FingerPose, 4> fingers;
    // The thumb is given by two points in the hand's space rather than by angles; its base is
    // fixed in BuildRightGlove.
    Vector3 thumbJoint;
    Vector3 thumbTip;
    // Moves the whole hand against the origin of what it holds. Among the poses, Draw alone uses
    // it, to bring the hooked fingers to the string.
    Vector3 shift{};
};

// Relaxed leaves the switch and takes the last return, which would also serve a value outside the
// enum.
HandPose PoseOf(GlovePose pose) {
    constexpr FingerPose closed{{58, 76, 62}};
    constexpr FingerPose hooked{{22, 62, 48}};
    constexpr Vector3 thumbAcross{-0.025f, 0.085f, -0.055f};
    constexpr Vector3 thumbOnFingers{-0.055f, 0.06f, 0.02f};
    const auto straight = [](float splay) { return FingerPose{{2, 4, 4}, splay}; };
    switch (pose) {
    case GlovePose::Fist: return {{closed, closed, closed, closed}, thumbAcross, thumbOnFingers};
    case GlovePose::Draw:
        return {{hooked, hooked, closed, closed}, thumbAcross, {-0.04f, 0.05f, 0.01f}, {0, -0.045f, -0.07f}};
    case GlovePose::Open:
        return {{straight(14), straight(3), straight(-8), straight(-20)},
                {0.055f, 0.14f, -0.06f},
                {0.05f, 0.205f, -0.015f}};
    case GlovePose::Point: return {{straight(2), closed, closed, closed}, thumbAcross, {-0.045f, 0.04f, 0.02f}};
    case GlovePose::Ok:
        // The index finger curls by 143 degrees in all towards the thumb's tip, while the other
        // three open step by step.
        return {{{{{38, 55, 50}}, {{12, 12, 8}, 2}, {{4, 8, 6}, -9}, straight(-22)}},
                {-0.025f, 0.08f, -0.045f},
                {-0.06f, 0.07f, 0.04f}};
    case GlovePose::Scissors:
        return {{straight(17), straight(-11), closed, closed}, thumbAcross, {-0.045f, 0.005f, 0.01f}};
    case GlovePose::Relaxed: break;
    }
    return {{{{{14, 20, 14}, 5}, {{20, 26, 16}}, {{26, 30, 18}, -3}, {{32, 34, 20}, -8}}},
            {0.02f, 0.11f, -0.05f},
            {-0.005f, 0.12f, 0.03f}};
}

void BuildFinger(const MeshBuilder& hand, float height, float size, const FingerPose& pose) {
    constexpr std::array<float, 3> lengths{0.085f, 0.056f, 0.046f};
    // `joint` carries the position and turn gathered so far. Each pass turns it by one curl, draws
    // a segment and moves on to the segment's end, so the order of these steps must stay. Both
    // angles are negated: a positive splay tilts the finger up, a positive curl bends it towards
    // the palm at -X.
    MeshBuilder joint = hand.At({PalmX, height, 0.028f}, Euler(-pose.splay, 0, 0), size);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        joint = joint.At({}, Euler(0, -pose.curl[i], 0));
        const float width = i == 0 ? 0.046f : 0.038f;
        // Each box is 0.024 longer than its segment and so sticks out 0.012 at both ends, which
        // fills the knuckle when the finger bends. The first segment is gloved, the other two are
        // bare.
        joint.BevelledBox({0, 0, lengths[i] / 2}, {width, width, lengths[i] + 0.024f}, 0.01f,
                          i == 0 ? GloveLeather : Fingertip);
        joint = joint.At({0, 0, lengths[i]});
    }
}

void BuildForearm(const MeshBuilder& hand) {
    // The wrist bends down and outwards, towards the elbow, so that its wearer sees the bracer from the side.
    const MeshBuilder arm = hand.At({0.062f, -0.005f, -0.14f}, Euler(-125, -15, 0)).Scaled({0.85f, 1, 1});
    arm.Lathe({{0.066f, -0.02f}, {0.062f, 0.05f}}, GloveLeather);
    arm.Lathe({{0.07f, 0.04f}, {0.082f, 0.16f}, {0.102f, 0.3f}}, GloveLeather);
    arm.Lathe({{0.078f, 0.03f}, {0.081f, 0.075f}}, GloveStrap);
    arm.Lathe({{0.089f, 0.17f}, {0.094f, 0.2f}}, GloveStrap);
    arm.Lathe({{0.108f, 0.28f}, {0.112f, 0.32f}, {0.09f, 0.335f}}, GloveStrap);
    // The sleeve runs past the elbow, which takes its end out of its wearer's view.
    arm.Lathe({{0.09f, 0.32f}, {0.122f, 0.39f}, {0.112f, 0.47f}, {0.13f, 0.56f}, {0.12f, 0.7f}}, GloveCloth.Mottled());
    arm.Lathe({{0.127f, 0.68f}, {0.125f, 0.73f}, {0.07f, 0.76f}}, GloveStrap);
    arm.Box({0, 0.185f, 0.09f}, {0.04f, 0.04f, 0.02f}, GloveStud);
    arm.Box({0.09f, 0.185f, 0}, {0.02f, 0.04f, 0.04f}, GloveStud);
}

void BuildRightGlove(const MeshBuilder& glove, const HandPose& pose) {
    constexpr std::array<float, 4> fingerSizes{1, 1.05f, 0.98f, 0.85f};
    const MeshBuilder hand = glove.At(pose.shift);
    hand.BevelledBox({PalmX, 0, -0.06f}, {0.066f, 0.18f, 0.2f}, 0.02f, GloveLeather);
    // The cloth stands 0.01 out from the back of the hand: its outer face lies at 0.111, the
    // leather's at 0.101.
    hand.BevelledBox({PalmX + 0.03f, 0, -0.065f}, {0.026f, 0.125f, 0.13f}, 0.012f, GloveCloth);
    for (std::size_t i = 0; i < pose.fingers.size(); ++i) {
        // Spreads the fingers evenly about the palm's middle, at 0.066, 0.022, -0.022 and -0.066.
        const float height = 0.066f - 0.044f * static_cast<float>(i);
        BuildFinger(hand, height, fingerSizes[i], pose.fingers[i]);
        hand.Sphere({PalmX + 0.032f, height, 0.018f}, 0.011f, GloveStud, 4);
    }
    hand.TaperedRod({0.05f, 0.045f, -0.125f}, pose.thumbJoint, 0.04f, 0.028f, GloveLeather);
    hand.Sphere(pose.thumbJoint, 0.028f, GloveLeather, 6);
    hand.TaperedRod(pose.thumbJoint, pose.thumbTip, 0.024f, 0.02f, Fingertip);
    hand.Sphere(pose.thumbTip, 0.02f, Fingertip, 6);
    BuildForearm(hand);
}

SharedMesh GloveMesh(HandSide side, GlovePose pose) {
    static std::map<std::pair<HandSide, GlovePose>, SharedMesh> meshes;
    // The lookup inserts an empty mesh for a new pair, which the test below then fills; later
    // calls return the kept one.
    SharedMesh& mesh = meshes[{side, pose}];
    if (!mesh) {
        mesh = BuildMesh([&](const MeshBuilder& glove) {
            BuildRightGlove(side == HandSide::Right ? glove : glove.Mirrored(), PoseOf(pose));
        });
    }
    return mesh;
}

SharedMesh ControllerMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& controller) {
        controller.TaperedRod({0, -0.13f, -0.01f}, {0, 0.1f, 0.005f}, 0.032f, 0.04f, Palette::DarkIron, 8);
        const MeshBuilder top = controller.At({0, 0.115f, 0.035f}, Euler(12, 0, 0));
        top.Lathe({{0.045f, -0.03f}, {0.07f, 0}, {0.066f, 0.016f}}, Palette::DarkIron, 10);
        top.Torus({0, 0.004f, 0}, 0.07f, 0.008f, Paint(Palette::Gold).Shiny(), 10);
        top.Lathe({{0.008f, 0.01f}, {0.008f, 0.035f}, {0.02f, 0.037f}, {0.018f, 0.047f}}, Palette::Charcoal);
        for (const MeshBuilder& side : top.BothSides()) {
            side.Rod({0.026f, 0.01f, -0.036f}, {0.026f, 0.024f, -0.036f}, 0.011f, Palette::Steel);
        }
    });
    return mesh;
}

} // namespace

MeshRenderer& AddGlove(SceneObject& parent, HandSide side, GlovePose pose) {
    // One green material serves as the start for all gloves, until a caller sets another on the
    // returned renderer.
    static const SharedMaterial undyed = MakeMaterial({.color = Palette::Green});
    MeshRenderer& glove = AddModel(parent, GloveName, GloveMesh(side, pose));
    glove.SetMaterial(undyed);
    return glove;
}

SceneObject& AddControllerModel(SceneObject& parent, HandSide side) {
    SceneObject& controller = AddModel(parent, "Controller", ControllerMesh()).Object();
    // The glove hangs below the controller and moves with it. The Fist pose closes around the
    // origin, through which the controller's handle runs.
    AddGlove(controller, side, GlovePose::Fist);
    return controller;
}

} // namespace Halvesk
