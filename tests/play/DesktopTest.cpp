/*
 * Checks desktop play from two sides. One test runs the game in a window and sends it real mouse
 * events, judging by its log; the other plugs a DesktopRig into Input and compares an arrow's
 * point of impact with one worked out from the line of sight and gravity. The rig is a local
 * there, so it has to be unplugged before the test ends.
 */
#include "archery/arrow/ArrowFlyController.h"
#include "archery/bow/BowController.h"
#include "backends/desktop_rig/DesktopRig.h"
#include "coop/pause/PauseController.h"
#include "foundation/layers/LayerType.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/input/Input.h"
#include "platform/input/TrackedPoseDriver.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "play/GameOnScreen.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportsManager.h"

namespace Halvesk {
namespace {

TEST_F(Desktop, RealKeysAndMouseClickThroughTheMenuAndShootAnArrow) {
    GameOnScreen screen;
    // A small window draws faster.
    EnterMatch(screen, "ElvenTown", {400, 320});

    // An arrow through a platform's marker shows in the log.
    Shoot(TeleportsManager::Instance()->teleportColliders[1]->teleportCollider->WorldBounds().Center());
    Until("Moved to platform 1");
    screen.LookLikeRehearsal();
    // Tries draws of 1, 2, 4, 8 and 16 seconds and stops as soon as the log shows the move. The
    // second sleep gives the arrow time to land before the log is read again.
    for (int seconds = 1; seconds <= 16 && screen.Logged("Moved to platform 1") == 0; seconds *= 2) {
        // The slower the machine, the longer a full draw takes.
        const std::string time = std::to_string(seconds);
        screen.Send({"mousedown", "1", "sleep", time, "mouseup", "1", "sleep", time});
    }
    EXPECT_EQ(screen.Logged("Moved to platform 1"), 1);
    EXPECT_EQ(screen.Close(), 0);
}

TEST_F(Desktop, AnArrowLandsWhereTheAimingMarkAndGravitySay) {
    StartMatch();
    GameSenses senses;
    DesktopRig rig(senses);
    Input::SetSource(&rig);
    Ref<SceneObject> arrow;
    BowController::OnArrowFire.Add(&*senses.HeldBow(), [&](Ref<SceneObject> fired) { arrow = fired; });

    // Upwards, where nothing is in the way.
    rig.Receive({.mouseMotion = {130, -200}});
    Step(Driver::FrameTime);
    // Clears the motion, or the view would go on turning with every later step.
    rig.Receive({});
    // Head poses are relative to the play area, while the wall and the impact are in world space.
    const SceneObject& playArea = *TrackedPoseDriver::PlayArea();
    const Vector3 eye = playArea.TransformPoint(Input::State().head.position);
    const Vector3 sight = playArea.TransformDirection(Input::State().head.Forward());
    constexpr float range = 30;
    // The box is 1 deep and its centre lies half a unit beyond the range, so its near face is
    // exactly 30 from the eye.
    SceneObject& wall = Scenes::Active().Add("Wall", eye + sight * (range + 0.5f), LookRotation(sight));
    wall.SetLayer(LayerType::terrain);
    wall.Add<Collider>(BoxShape{{12, 12, 1}});
    // 30 / 170 is about 0.18 seconds. With a gravity of 9.81 that is a drop of some 0.15 below the
    // line of sight.
    const float flightTime = range / 170;
    const Vector3 expected = eye + sight * range + Physics::Gravity * (flightTime * flightTime / 2);

    KeyboardAndMouse drawing;
    drawing.down.set(static_cast<std::size_t>(Key::LeftButton));
    for (const bool isLeftHanded : {false, true}) {
        SettingsUtility::SetIsLeftHanded(isLeftHanded);
        // The other set of hands takes up its bow when the menu closes.
        PauseController::Instance()->ClosePause();
        Step(0.2f);
        // Forgets the first hand's arrow, so that the second pass cannot be judged by it.
        arrow = nullptr;
        rig.Receive(drawing);
        Step(1);
        rig.Receive({});
        Step(1);
        EXPECT_THAT(arrow->Get<ArrowFlyController>()->LastCollision.value().FirstPoint().point, IsNear(expected, 0.25f))
            << (isLeftHanded ? "left" : "right") << "-handed";
    }
    Input::SetSource(nullptr);
}

} // namespace
} // namespace Halvesk
