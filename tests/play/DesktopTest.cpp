#include "app/GameSenses.h"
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

#include <glm/common.hpp>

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
        const auto start = std::chrono::steady_clock::now();
        ++pauses;
        for (const char* answer : {"Application paused", "Application resumed"}) {
            Send({"key", "p"});
            AwaitLog(answer, pauses);
        }
        frameTime = std::max(frameTime, (std::chrono::steady_clock::now() - start) / 2);
    }

    /// Where the pause key would open the match's menu: waits until the screen has changed that many times, as
    /// something moves in every frame of a match, or for as long as the slowest frames yet seen would take.
    void AwaitPictures(int frames) const {
        ScreenPicture last = Look();
        for (int changes = 0; changes < frames;) {
            const auto start = std::chrono::steady_clock::now();
            for (;;) {
                std::this_thread::sleep_for(std::chrono::milliseconds(15));
                ScreenPicture now = Look();
                if (now.rgb != last.rgb) {
                    last = std::move(now);
                    break;
                }
                if (std::chrono::steady_clock::now() - start > 4 * frameTime + std::chrono::seconds(1)) {
                    break;
                }
            }
            ++changes;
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

    /// The view turns to each new window of a match's menu by itself, as the desktop rig does, unless it is nearly
    /// there already. `window` is where the rehearsal's menu shows, in the play area.
    void FollowMenu(const Vector3& window) {
        // As the rig has them: the eye over the middle of the play area, and how far off a window must open.
        constexpr float eyeHeight = 1.7f;
        constexpr float offCentre = 6;
        const Vector3 wanted = EulerAngles(LookRotation(window - Axis::Up * eyeHeight));
        const Quaternion view =
            Euler(static_cast<float>(mouse.y) / PixelsPerDegree, static_cast<float>(mouse.x) / PixelsPerDegree, 0);
        if (Angle(view * Axis::Forward, Euler(wanted.x, wanted.y, 0) * Axis::Forward) > offCentre) {
            mouse = {RoundToInt(DeltaAngle(0, wanted.y) * PixelsPerDegree),
                     RoundToInt(DeltaAngle(0, wanted.x) * PixelsPerDegree)};
        }
    }

    ScreenPicture Look() const { return display.Look(); }

    int Close() { return game.Finish(SIGTERM); }

private:
    TemporaryFolder folder;
    VirtualDisplay display;
    ChildProcess game{{ChildProcess::Built("quiverfall"), "--desktop", "--data-dir", folder.Path()},
                      {display.Variable(), "LC_ALL=C", VirtualDisplay::IgnoreDriverLeaks}};
    glm::ivec2 mouse{};
    int pauses = 0;
    std::chrono::steady_clock::duration frameTime{};
};

// The game in this process rehearses every step, which tells where to point the mouse.
class Desktop : public GameTest {
protected:
    void ClickOn(GameOnScreen& screen, const char* button) {
        Click(button);
        screen.LookLikeRehearsal();
        screen.AwaitFrames();
        screen.Send({"click", "1"});
    }

    /// Through the menus to the first wave of a singleplayer match with spells, in a window of that size.
    void EnterMatch(GameOnScreen& screen, const std::string& map, const glm::ivec2& window) {
        Until("Loaded scene: MainMenu");
        Step(1);
        screen.AwaitLog("Loaded scene: MainMenu_");
        // The first click only takes the mouse.
        screen.Send({"search", "--name", "Quiverfall", "windowsize", "--sync", std::to_string(window.x),
                     std::to_string(window.y), "mousemove", std::to_string(window.x / 2),
                     std::to_string(window.y / 2)});
        screen.AwaitFrames();
        screen.Send({"click", "1"});
        screen.AwaitFrames();

        while (!HasButton("Singleplayer")) {
            ClickOn(screen, "Continue");
            screen.AwaitFrames();
        }
        for (const char* button : {"Singleplayer", "WithSpells", map.c_str(), "Start"}) {
            ClickOn(screen, button);
            screen.AwaitFrames();
        }
        Until("GameController state: Menu");
        Step(1.5f);
        screen.AwaitLog("Loaded scene: " + map + "Environment");
        screen.AwaitLog("GameController state: Menu");
        screen.AwaitFrames();
        screen.AwaitFrames();
        screen.FollowMenu(GameSenses().Notice().menu.value());
        ClickOn(screen, "Start");
        screen.AwaitLog("##### Wave 1 ");
    }
};

TEST_F(Desktop, RealKeysAndMouseClickThroughTheMenuAndShootAnArrow) {
    GameOnScreen screen;
    // A small window draws faster.
    EnterMatch(screen, "ElvenTown", {400, 320});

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

/// Where a person would see an enemy in a picture of the window: a patch of the dark line that the game draws round
/// every enemy further off than a few metres.
struct Sighting {
    glm::ivec2 low{};
    glm::ivec2 high{};

    glm::ivec2 Size() const { return high - low + 1; }
};

std::vector<Sighting> SpotEnemies(const ScreenPicture& picture, const glm::ivec2& window) {
    // The colour of the line, exactly where it covers a whole pixel, which the outlines of texts do not have.
    constexpr glm::ivec3 ink{0x1A, 0x13, 0x10};
    constexpr int leeway = 2;
    constexpr int fewestPixels = 4;
    // The aiming mark is as dark, in the middle. Nearby dark pixels join in cells of this size.
    constexpr int markRadius = 8;
    constexpr int cell = 10;
    const glm::ivec2 cells = window / cell + 1;
    std::vector<int> isInked(static_cast<std::size_t>(cells.x) * cells.y);
    for (int y = 0; y < window.y; ++y) {
        for (int x = 0; x < window.x; ++x) {
            const std::uint8_t* pixel = picture.At(x, y);
            const glm::ivec3 color{pixel[0], pixel[1], pixel[2]};
            const glm::ivec2 fromMiddle = glm::ivec2{x, y} - window / 2;
            if (glm::all(glm::lessThanEqual(glm::abs(color - ink), glm::ivec3(leeway))) &&
                fromMiddle.x * fromMiddle.x + fromMiddle.y * fromMiddle.y > markRadius * markRadius) {
                ++isInked[static_cast<std::size_t>(y / cell) * cells.x + x / cell];
            }
        }
    }
    std::vector<Sighting> sightings;
    std::vector<bool> isSeen(isInked.size());
    for (std::size_t first = 0; first < isInked.size(); ++first) {
        if (isInked[first] == 0 || isSeen[first]) {
            continue;
        }
        const glm::ivec2 start{static_cast<int>(first) % cells.x, static_cast<int>(first) / cells.x};
        Sighting patch{start, start};
        int pixels = 0;
        std::vector<glm::ivec2> open{start};
        isSeen[first] = true;
        while (!open.empty()) {
            const glm::ivec2 at = open.back();
            open.pop_back();
            pixels += isInked[static_cast<std::size_t>(at.y) * cells.x + at.x];
            patch.low = glm::min(patch.low, at);
            patch.high = glm::max(patch.high, at);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const glm::ivec2 next = at + glm::ivec2{dx, dy};
                    const std::size_t index = static_cast<std::size_t>(next.y) * cells.x + next.x;
                    if (next.x >= 0 && next.y >= 0 && next.x < cells.x && next.y < cells.y && isInked[index] > 0 &&
                        !isSeen[index]) {
                        isSeen[index] = true;
                        open.push_back(next);
                    }
                }
            }
        }
        patch.low *= cell;
        patch.high = patch.high * cell + cell - 1;
        // One who has fallen lies wider than high.
        if (pixels >= fewestPixels && 5 * patch.Size().y >= 3 * patch.Size().x) {
            sightings.push_back(patch);
        }
    }
    return sightings;
}

class Newcomer : public Desktop, public testing::WithParamInterface<const char*> {};

// Somebody who has never played stays where the match starts, turns to the orc that seems the nearest, as the largest,
// until the aiming mark is on it, and clicks: a short click, which shoots a weak arrow. The first wave must give them
// points.
TEST_P(Newcomer, WhoLooksAtTheNearestOrcAndClicksScoresInTheFirstWave) {
    constexpr glm::ivec2 window{1280, 720};
    GameOnScreen screen;
    EnterMatch(screen, GetParam(), window);
    // The legend of keys is hidden, as a player who has read it does.
    screen.Send({"key", "h"});
    const float focal = static_cast<float>(window.y) / 2 / std::tan(Radians(70.0f / 2));
    for (int looks = 0; looks < 400 && screen.Logged("Points for a hit") == 0 && screen.Logged("##### Wave 2 ") == 0;
         ++looks) {
        screen.AwaitPictures(2);
        const std::vector<Sighting> sightings = SpotEnemies(screen.Look(), window);
        if (sightings.empty()) {
            continue;
        }
        const Sighting& nearest =
            *std::ranges::max_element(sightings, {}, [](const Sighting& seen) { return seen.Size().y; });
        // At the chest, a little above the middle, for the arrow drops on its way.
        const Vector2 target{(nearest.low.x + nearest.high.x) / 2.0f,
                             static_cast<float>(nearest.low.y) + 0.35f * static_cast<float>(nearest.Size().y)};
        const Vector2 off = target - Vector2{window} / 2.0f;
        if (Length(off) > std::max(6.0f, 0.15f * static_cast<float>(nearest.Size().y))) {
            const auto stroke = [&](float pixels) {
                return std::to_string(RoundToInt(Degrees(std::atan(pixels / focal)) * PixelsPerDegree));
            };
            screen.Send({"mousemove_relative", "--", stroke(off.x), stroke(off.y)});
            continue;
        }
        screen.Send({"click", "1"});
        // The arrow is nocked, pulled, let go and on its way.
        screen.AwaitPictures(6);
    }
    EXPECT_GT(screen.Logged("Points for a hit"), 0);
    EXPECT_EQ(screen.Close(), 0);
}

INSTANTIATE_TEST_SUITE_P(Desktop, Newcomer, testing::Values("ElvenTown", "HumanCastle"));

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
