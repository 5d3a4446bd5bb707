#pragma once

#include "app/GameSenses.h"
#include "platform/input/Input.h"
#include "platform/storage/Files.h"
#include "support/ChildProcess.h"
#include "support/GameTest.h"
#include "support/VirtualDisplay.h"

#include <csignal>
#include <optional>
#include <thread>

namespace Halvesk {

inline constexpr float PixelsPerDegree = 10;

/// The shipped game on a display of its own, worked by real key and mouse events.
class GameOnScreen {
public:
    std::string Log() const { return Files::Read(folder.Path() / "quiverfall.log").value_or(""); }

    int Logged(const std::string& text) const {
        const std::string log = Log();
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
    /// something moves in every frame of a match, or for as long as the slowest frames yet seen would take. A frame
    /// reaches the screen a strip at a time, slowly on a busy machine: a change counts once the screen holds still for
    /// a moment, or a half-drawn frame would count as two; where frames come too quickly to ever hold still, a change
    /// counts after a tenth of a second of them.
    void AwaitPictures(int frames) const {
        constexpr auto poll = std::chrono::milliseconds(15);
        constexpr auto settling = std::chrono::milliseconds(100);
        ScreenPicture last = Look();
        for (int changes = 0; changes < frames; ++changes) {
            const auto start = std::chrono::steady_clock::now();
            std::optional<std::chrono::steady_clock::time_point> changed;
            for (;;) {
                std::this_thread::sleep_for(poll);
                ScreenPicture now = Look();
                const bool isStill = now.rgb == last.rgb;
                last = std::move(now);
                const auto at = std::chrono::steady_clock::now();
                if (changed && (isStill || at - *changed > settling)) {
                    break;
                }
                if (!changed && !isStill) {
                    changed = at;
                }
                if (at - start > 4 * frameTime + std::chrono::seconds(1)) {
                    break;
                }
            }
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

    /// The view turns to each new window of a match's menu, and of the first main menu, by itself, as the desktop rig
    /// does, unless it is nearly there already. `window` is where the rehearsal's window shows, in the play area.
    /// True if the view turns.
    bool FollowMenu(const Vector3& window) {
        // As the rig has them: the eye over the middle of the play area, and how far off a window must open.
        constexpr float eyeHeight = 1.7f;
        constexpr float offCentre = 6;
        const Vector3 wanted = EulerAngles(LookRotation(window - Axis::Up * eyeHeight));
        const Quaternion view =
            Euler(static_cast<float>(mouse.y) / PixelsPerDegree, static_cast<float>(mouse.x) / PixelsPerDegree, 0);
        if (Angle(view * Axis::Forward, Euler(wanted.x, wanted.y, 0) * Axis::Forward) > offCentre) {
            mouse = {RoundToInt(DeltaAngle(0, wanted.y) * PixelsPerDegree),
                     RoundToInt(DeltaAngle(0, wanted.x) * PixelsPerDegree)};
            return true;
        }
        return false;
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
            // Each first-start window draws the view to its middle as it opens, and the next stroke must start there.
            if (const std::optional<Vector3> window = GameSenses().Notice().menu;
                window && screen.FollowMenu(*window)) {
                screen.AwaitFrames();
                screen.AwaitFrames();
            }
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

} // namespace Halvesk
