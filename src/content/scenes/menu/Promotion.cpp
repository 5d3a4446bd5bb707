/*
 * Sets up a herald with a sign whose two buttons, like a click on his body, call one controller on
 * his object. That controller is given everything it plays with: both animators, the sounds, and a
 * walker with a path leading away from the camp. An activator on the player's view holds the
 * controller too.
 */
#include "content/scenes/menu/Promotion.h"

#include "content/models/MeshBuilder.h"
#include "content/models/ui/HeraldModel.h"
#include "content/sounds/ui/MenuSounds.h"
#include "content/windows/WindowKit.h"
#include "foundation/layers/LayerType.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/audio/AudioSource.h"
#include "platform/rendering/MeshRenderer.h"
#include "ui/promotion/CrosspromotionController.h"
#include "ui/promotion/SplineWalker.h"

namespace Halvesk {

namespace {

/// The main platform is at the origin.
constexpr Vector3 HeraldPlace{-6.5f, -0.3f, -1.5f};

AnimatorGraphRef SignGraph() {
    AnimatorGraph graph;
    AnimatorLayer& layer = graph.AddLayer();
    layer.State("Standing");
    // The key times are fractions of the 0.8 seconds: the sign tips to 20 degrees in the first 0.4
    // and drops to 88 in the rest. No transition leads back, so a fallen sign stays down.
    layer.State(AnimationClip("Falling", 0.8f).Rotate("", {{0, {}}, {0.5f, {20, 0, 0}}, {1, {88, 0, 0}}}));
    layer.Transition("Standing", "Falling").On("Fall");
    return graph.Build();
}

Animator& AddPromotionSign(SceneObject& herald, CrosspromotionController& promotion) {
    static const SharedMesh pole = BuildMesh([](const MeshBuilder& wood) {
        wood.Rod({0, 0, 0.15f}, {0, 3, 0.15f}, 0.07f, Palette::DarkWood);
    });
    static const AnimatorGraphRef graph = SignGraph();

    // Half a turn makes the readable side of the board face the way the herald looks. The pole
    // stands 0.15 along Z, which puts it behind the board.
    SceneObject& sign = AddModel(herald, "Sign", pole, {2.3f, 0, 0.2f}, Euler(0, 180, 0)).Object();
    Area board = AddBoard(sign.AddChild("Top", {0, 3, 0}), "Board", {520, 330});
    const std::vector<Area> buttons = CutButtonRow(board, 2);
    // Declining leads to an argument with the herald, not straight to his departure.
    AddButton(buttons[0], "DeclinePromotion", &CoreTexts::lbNo).OnPress(promotion, &CrosspromotionController::Argue);
    AddButton(buttons[1], "OpenPromotion", &CoreTexts::lbYes, ButtonLook::Primary)
        .OnPress(promotion, &CrosspromotionController::OpenURL);
    // Comes after the button row has been cut off, so the text gets only the space that is left.
    AddLabel(board, &ExtraText("txtPromotion"));
    return sign.Add<Animator>(graph);
}

// A path in world coordinates from where he stands, so he does not jump when he sets off. It ends
// at (-14.5, -0.3, -25.5).
Spline WayOut() {
    Spline way(HeraldPlace, 1, 0.2f);
    const std::array<Vector3, 4> offsets{{{0, 0, 0}, {1, 0, -2}, {-2, 0, -10}, {-8, 0, -24}}};
    // `offsets` has four entries, so the single-segment spline must have no more than four points.
    for (int point = 0; point < way.PointsCount(); ++point) {
        way.MovePoint(point, HeraldPlace + offsets[point], false);
    }
    // The even spacing depends on the whole curve, so it is worked out once, after the last point
    // has moved.
    way.UpdateEvenlySpacedPoints();
    return way;
}

} // namespace

void AddPromotion(Scene& scene, SceneObject& eye, const std::string& storePage) {
    SceneObject& herald = scene.Add("Herald", HeraldPlace, LookRotation(Flat(-HeraldPlace)));
    auto& promotion = herald.Add<CrosspromotionController>();
    promotion.storePage = storePage;
    promotion.animator = AddHerald(herald);
    promotion.signAnimator = AddPromotionSign(herald, promotion);
    promotion.audioSource = herald.Add<AudioSource>(AudioClipRef{}, 0.35f);
    promotion.welcominClip = HeraldGreetings();
    promotion.deniedClip = HeraldGrumbles();
    promotion.onClickedClips = HeraldGreetings();

    promotion.walker = herald.Add<SplineWalker>();
    // Off from the start, or he would walk away at once; the controller holds the walker for when
    // he is to leave.
    promotion.walker->SetEnabled(false);
    promotion.walker->spline = WayOut();
    promotion.walker->speed = 0.5f;

    // The capsule is centred 1.7 up and 3.4 high, so it reaches from his feet to exactly twice
    // that height.
    SceneObject& body = herald.AddChild("Herald's body", {0, 1.7f, 0});
    body.SetLayer(LayerType::ui);
    body.Add<Collider>(CapsuleShape{.radius = 0.7f, .height = 3.4f}).SetTrigger();
    body.Add<VrButton>().FireButtonEvent.Add(&promotion, &CrosspromotionController::OnClicked);
    eye.Add<CrosspromotionActivator>().crosspromotionController = promotion;
}

} // namespace Halvesk
