/*
 * Follows which camera is the main one, by its object's name, while keys, clicks and buttons step
 * through the filming cameras. It also measures the free camera's flight, and ends by checking
 * that the player's own view returns.
 */
#include "devtools/capture/FilmingCameras.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/Scenes.h"
#include "support/GameTest.h"

namespace Halvesk {
namespace {

using FilmingRig = GameTest;

std::string MainCamera() {
    const Ref<Camera> main = Camera::Main();
    // With no main camera the name is empty, so a comparison fails instead of dereferencing null.
    return main ? main->Object().name : "";
}

TEST_F(FilmingRig, ChoosesShotsTheirViewsAndTheFreeCameraAndGivesTheViewBack) {
    Launch({"--build", "development"});
    GoToMainMenu();
    EnterMatch();
    const std::string eye = MainCamera();
    Click("Filming cameras");
    Step(0.1f);
    EXPECT_EQ(MainCamera(), "OverTheGate");
    const Vector3 start = Camera::Main()->Object().Position();
    Step(2);
    EXPECT_GT(Distance(Camera::Main()->Object().Position(), start), 1) << "a shot flies";

    Do("key 3 tap");
    EXPECT_EQ(MainCamera(), "EastRoad");
    Do("mouse 640 400 click");
    EXPECT_EQ(MainCamera(), "EastRoadView");

    Click(std::string(ChangeCamera::Label));
    EXPECT_EQ(MainCamera(), "Overview");
    Click(std::string(ChangeCamera::Label));
    EXPECT_EQ(MainCamera(), "FreeCamera");
    const Pose free = Camera::Main()->Object().WorldPose();
    Do("key W down");
    Step(1);
    Do("key W up");
    Do("key D down");
    Step(0.5f);
    Do("key D up");
    const Pose flown = Camera::Main()->Object().WorldPose();
    // W is released before D turns the camera, so the whole flight lies along the starting
    // forward: 9 units in one second, then a turn of 54 degrees in half a second.
    EXPECT_NEAR(Dot(flown.position - free.position, free.rotation * Axis::Forward), 9, 0.5f) << "5 a physics step";
    EXPECT_NEAR(Angle(free.rotation * Axis::Forward, flown.rotation * Axis::Forward), 54, 1.5f) << "60 degrees a step";

    Do("key F5 tap");
    EXPECT_EQ(MainCamera(), eye) << "the player sees through his own eyes again";
}

} // namespace
} // namespace Halvesk
