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
#include "platform/storage/Files.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportsManager.h"
#include "support/ChildProcess.h"
#include "support/GameTest.h"
#include "support/VirtualDisplay.h"

#include <csignal>
#include <thread>

namespace Halvesk {
namespace {

constexpr float PixelsPerDegree = 10;

/// The shipped game on a display of its own, worked by real key and mouse events.
class GameOnScreen {
public:
    int Logged(const std::string& text) const {
        const std::string log = Files::Read(folder.Path() / "quiverfall.log").value_or("");
        int found = 0;
        for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
            ++found;
        }
        return found;
    }

    /// Waits until the game has logged the text that many times.
    void AwaitLog(const std::string& text, int times = 1) const {
        for (int patience = 3000; patience > 0; --patience) {
            if (Logged(text) >= times) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        throw std::runtime_error("the game never logged: " + text);
    }

    void Send(std::vector<std::string> events) const {
        events.insert(events.begin(), "xdotool");
        ASSERT_EQ(ChildProcess(events, {display.Variable()}).Finish(), 0);
    }

    /// Waits for at least two frames, however slowly they are drawn: the pause key is answered in the log.
    void AwaitFrames() {
        ++pauses;
        for (const char* answer : {"Application paused", "Application resumed"}) {
            Send({"key", "p"});
            AwaitLog(answer, pauses);
        }
    }

    /// Turns the view with the mouse to where the rehearsal's head now looks.
    void LookLikeRehearsal() {
        const Vector3 angles = EulerAngles(Input::State().head.rotation);
        const glm::ivec2 wanted{RoundToInt(DeltaAngle(0, angles.y) * PixelsPerDegree),
                                RoundToInt(DeltaAngle(0, angles.x) * PixelsPerDegree)};
        // In short strokes, which the pointer can make without meeting the edge of the screen.
        while (mouse != wanted) {
            const glm::ivec2 stroke = glm::clamp(wanted - mouse, -100, 100);
            Send({"mousemove_relative", "--", std::to_string(stroke.x), std::to_string(stroke.y)});
            mouse += stroke;
        }
    }

    int Close() { return game.Finish(SIGTERM); }

private:
    TemporaryFolder folder;
    VirtualDisplay display;
    ChildProcess game{{ChildProcess::Built("quiverfall"), "--desktop", "--data-dir", folder.Path()},
                      {display.Variable(), "LC_ALL=C", VirtualDisplay::IgnoreDriverLeaks}};
    glm::ivec2 mouse{};
    int pauses = 0;
};

using Desktop = GameTest;

// The game in this process rehearses every step, which tells where to point the mouse.
TEST_F(Desktop, RealKeysAndMouseClickThroughTheMenuAndShootAnArrow) {
    GameOnScreen screen;
    const auto click = [&](const char* button) {
        Click(button);
        screen.LookLikeRehearsal();
        screen.AwaitFrames();
        screen.Send({"click", "1"});
    };
    Until("Loaded scene: MainMenu");
    Step(1);
    screen.AwaitLog("Loaded scene: MainMenu_");
    // A small window draws faster. The first click only takes the mouse.
    screen.Send({"search", "--name", "Quiverfall", "windowsize", "--sync", "400", "320", "mousemove", "200", "160"});
    screen.AwaitFrames();
    screen.Send({"click", "1"});
    screen.AwaitFrames();

    while (!HasButton("Singleplayer")) {
        click("Continue");
        screen.AwaitFrames();
    }
    for (const char* button : {"Singleplayer", "WithSpells", "ElvenTown", "Start"}) {
        click(button);
        screen.AwaitFrames();
    }
    Until("GameController state: Menu");
    Step(1.5f);
    screen.AwaitLog("Loaded scene: ElvenTownEnvironment");
    click("Start");
    screen.AwaitLog("##### Wave 1 ");

    // An arrow through a platform's marker shows in the log.
    Shoot(TeleportsManager::Instance()->teleportColliders[1]->teleportCollider->WorldBounds().Center());
    Until("Moved to platform 1");
    screen.LookLikeRehearsal();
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
    rig.Receive({});
    const SceneObject& playArea = *TrackedPoseDriver::PlayArea();
    const Vector3 eye = playArea.TransformPoint(Input::State().head.position);
    const Vector3 sight = playArea.TransformDirection(Input::State().head.Forward());
    constexpr float range = 30;
    SceneObject& wall = Scenes::Active().Add("Wall", eye + sight * (range + 0.5f), LookRotation(sight));
    wall.SetLayer(LayerType::terrain);
    wall.Add<Collider>(BoxShape{{12, 12, 1}});
    const float flightTime = range / 170;
    const Vector3 expected = eye + sight * range + Physics::Gravity * (flightTime * flightTime / 2);

    KeyboardAndMouse drawing;
    drawing.down.set(static_cast<std::size_t>(Key::LeftButton));
    for (const bool isLeftHanded : {false, true}) {
        SettingsUtility::SetIsLeftHanded(isLeftHanded);
        // The other set of hands takes up its bow when the menu closes.
        PauseController::Instance()->ClosePause();
        Step(0.2f);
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
