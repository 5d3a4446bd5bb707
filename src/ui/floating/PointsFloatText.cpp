/*
 * Runs world texts in two ways, chosen by isPlayerName. A name tag is moved, turned and scaled
 * again in each frame, and its outline is laid out anew after that. Any other text gets its
 * outline once in Awake, then counts up its timer, fades and is destroyed. The outline copies
 * carry this same component, with isCopy set where makeOutline was already false in Awake.
 */
#include "ui/floating/PointsFloatText.h"

#include "platform/rendering/Camera.h"
#include "platform/widgets/Text.h"
#include "ui/floating/FloatTextCanvas.h"

namespace Halvesk {

namespace {

// The square root of one half, so the diagonal copies lie as far out as the straight ones: 0.5 +
// 0.5 = 1.
constexpr float Diagonal = 0.70710677f;
/// Where the copies lie, in outline widths to the right and up.
constexpr std::array<Vector2, 8> OutlineShifts{{{0, 1},
                                                {0, -1},
                                                {1, 0},
                                                {-1, 0},
                                                {Diagonal, Diagonal},
                                                {Diagonal, -Diagonal},
                                                {-Diagonal, Diagonal},
                                                {-Diagonal, -Diagonal}}};
/// How far the copies lie behind the text.
constexpr float OutlineDepth = 0.001f;

} // namespace

void PointsFloatText::Awake() {
    defaultScale = Object().LocalScale();
    textMesh = Get<Text>();
    isCopy = !makeOutline;
    if (const Ref<Camera> camera = Camera::Main(); camera && !playerCamera) {
        playerCamera = camera->Object();
    }
    if (!isPlayerName) {
        // Falls due when the fade reaches zero: with the defaults, after 1 + 0.5 = 1.5 seconds.
        Object().Destroy(lifeTime + vanishTime);
        PlaceOutlineCopies();
    }
}

void PointsFloatText::Update() {
    const Ref<SceneObject> eye = FloatTextCanvas::MainCamera();
    if (isPlayerName) {
        if (eye && !isCopy) {
            UpdateNameTag(eye->Position());
        }
        return;
    }
    UpdateFading();
    // A copy that is no reward text gets no viewer, and so is not turned here.
    const Ref<SceneObject> viewer = isRewardText ? playerCamera : (isCopy ? nullptr : eye);
    if (viewer) {
        Object().SetRotation(LookRotation(Object().Position() - viewer->Position()));
    }
}

void PointsFloatText::UpdateFading() {
    timer += Time::Delta();
    if (timer > lifeTime) {
        // With the defaults, a timer of 1.25 gives 1 - 0.25 / 0.5 = 0.5.
        textMesh->color.a = Clamp01(1 - (timer - lifeTime) / vanishTime);
    }
}

void PointsFloatText::UpdateNameTag(const Vector3& eye) {
    const float distance = Distance(eye, Object().Position());
    // Farther tags float higher: at a distance of 4 the defaults give 1 + 4 * 0.5 = 3 above the
    // head.
    const float height = playerNameHeight + distance * playerNameHeightDistanceModifier;
    Object().SetPosition(playerHeadForPlayerNameTransform->Position() + Axis::Up * height);
    Object().SetRotation(LookRotation(Object().Position() - eye));
    // Growing in step with the distance keeps the tag about equally large in the view.
    Object().SetLocalScale(defaultScale * distance);
    PlaceOutlineCopies();
}

void PointsFloatText::PlaceOutlineCopies() {
    if (!makeOutline) {
        return;
    }
    const float width = outlineWidth * Object().LocalScale().x;
    // The smaller count bounds the loop, so a text without copies places none.
    for (std::size_t place = 0; place < std::min(outlineCopies.size(), OutlineShifts.size()); ++place) {
        MakeOutlineCopy(*outlineCopies[place], Object().TransformDirection({OutlineShifts[place], 0}) * width);
    }
}

void PointsFloatText::MakeOutlineCopy(SceneObject& copy, const Vector3& shift) {
    const Ref<SceneObject> eye = FloatTextCanvas::MainCamera();
    const Vector3 towardsEye = eye ? Normalized(eye->Position() - Object().Position()) : Vector3{};
    // Set back from the eye, so the black copies don't cover the text. Without an eye they lie
    // level with it.
    copy.SetPosition(Object().Position() - shift - towardsEye * OutlineDepth);

    Text& copiedText = *copy.Get<Text>();
    copiedText.color = Colors::Black;
    copiedText.text = textMesh->text;

    PointsFloatText& follower = *copy.Get<PointsFloatText>();
    follower.makeOutline = false;
    follower.lifeTime = lifeTime;
    follower.vanishTime = vanishTime;
    follower.outlineWidth = outlineWidth;
    // Enabled last, once the copy has the times of its text.
    follower.SetEnabled(true);
}

} // namespace Halvesk
