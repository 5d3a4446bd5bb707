#include "play/GameOnScreen.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace Halvesk {
namespace {

/// Where a person would see an enemy in a picture of the window: a patch of the dark line that the game draws round
/// every enemy further off than a few metres.
struct Sighting {
    glm::ivec2 low{};
    glm::ivec2 high{};

    glm::ivec2 Size() const { return high - low + 1; }
};

/// Birds are as dark as the line round an enemy, but they fly: orcs walk on the ground, and are never seen against
/// the sky.
bool IsAgainstSky(const ScreenPicture& picture, const glm::ivec2& window, const Sighting& patch) {
    constexpr int margin = 3;
    const glm::ivec2 low = glm::max(patch.low - margin, 0);
    const glm::ivec2 high = glm::min(patch.high + margin, window - 1);
    int around = 0;
    int sky = 0;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            if (x > patch.low.x && x < patch.high.x && y > patch.low.y && y < patch.high.y) {
                continue;
            }
            const std::uint8_t* pixel = picture.At(x, y);
            ++around;
            sky += pixel[2] >= 170 && pixel[2] >= pixel[0] + 60 && pixel[2] >= pixel[1] + 25;
        }
    }
    return 2 * sky >= around;
}

/// `markRadius` leaves out the middle, where the aiming mark, and the ring of a draw, are as dark.
std::vector<Sighting> SpotEnemies(const ScreenPicture& picture, const glm::ivec2& window, int markRadius) {
    // The colour of the line, exactly where it covers a whole pixel, which the outlines of texts do not have.
    constexpr glm::ivec3 ink{0x1A, 0x13, 0x10};
    constexpr int leeway = 2;
    constexpr int fewestPixels = 4;
    // Nearby dark pixels join in cells of this size; each cell keeps where its dark pixels lie, to the pixel.
    constexpr int cell = 10;
    const glm::ivec2 cells = window / cell + 1;
    struct Cell {
        int pixels = 0;
        glm::ivec2 low{std::numeric_limits<int>::max()};
        glm::ivec2 high{std::numeric_limits<int>::min()};
    };
    std::vector<Cell> inked(static_cast<std::size_t>(cells.x) * cells.y);
    for (int y = 0; y < window.y; ++y) {
        for (int x = 0; x < window.x; ++x) {
            const std::uint8_t* pixel = picture.At(x, y);
            const glm::ivec3 color{pixel[0], pixel[1], pixel[2]};
            const glm::ivec2 fromMiddle = glm::ivec2{x, y} - window / 2;
            if (glm::all(glm::lessThanEqual(glm::abs(color - ink), glm::ivec3(leeway))) &&
                fromMiddle.x * fromMiddle.x + fromMiddle.y * fromMiddle.y > markRadius * markRadius) {
                Cell& at = inked[static_cast<std::size_t>(y / cell) * cells.x + x / cell];
                ++at.pixels;
                at.low = glm::min(at.low, glm::ivec2{x, y});
                at.high = glm::max(at.high, glm::ivec2{x, y});
            }
        }
    }
    std::vector<Sighting> patches;
    std::vector<bool> isSeen(inked.size());
    for (std::size_t first = 0; first < inked.size(); ++first) {
        if (inked[first].pixels == 0 || isSeen[first]) {
            continue;
        }
        const glm::ivec2 start{static_cast<int>(first) % cells.x, static_cast<int>(first) / cells.x};
        Sighting patch{inked[first].low, inked[first].high};
        int pixels = 0;
        std::vector<glm::ivec2> open{start};
        isSeen[first] = true;
        while (!open.empty()) {
            const glm::ivec2 at = open.back();
            open.pop_back();
            const Cell& here = inked[static_cast<std::size_t>(at.y) * cells.x + at.x];
            pixels += here.pixels;
            patch.low = glm::min(patch.low, here.low);
            patch.high = glm::max(patch.high, here.high);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const glm::ivec2 next = at + glm::ivec2{dx, dy};
                    const std::size_t index = static_cast<std::size_t>(next.y) * cells.x + next.x;
                    if (next.x >= 0 && next.y >= 0 && next.x < cells.x && next.y < cells.y && inked[index].pixels > 0 &&
                        !isSeen[index]) {
                        isSeen[index] = true;
                        open.push_back(next);
                    }
                }
            }
        }
        if (pixels < fewestPixels || IsAgainstSky(picture, window, patch)) {
            continue;
        }
        patches.push_back(patch);
    }
    // The middle that is left out cuts an orc under the mark in two, above and below it: a person sees one orc.
    const auto isByTheMark = [&](const Sighting& patch) {
        const glm::ivec2 nearest = glm::clamp(window / 2, patch.low, patch.high);
        const glm::ivec2 off = nearest - window / 2;
        return off.x * off.x + off.y * off.y <= (markRadius + cell) * (markRadius + cell);
    };
    for (std::size_t one = 0; one < patches.size(); ++one) {
        for (std::size_t other = one + 1; other < patches.size(); ++other) {
            if (isByTheMark(patches[one]) && isByTheMark(patches[other]) &&
                patches[one].low.x <= patches[other].high.x && patches[other].low.x <= patches[one].high.x) {
                patches[one] = {glm::min(patches[one].low, patches[other].low),
                                glm::max(patches[one].high, patches[other].high)};
                patches.erase(patches.begin() + static_cast<std::ptrdiff_t>(other));
                other = one;
            }
        }
    }
    std::vector<Sighting> sightings;
    for (const Sighting& patch : patches) {
        // Orcs who walk side by side make one wide patch: a person sees each of them, about half as wide as high.
        const int side = std::max(1, RoundToInt(static_cast<float>(patch.Size().x) / (0.6f * patch.Size().y)));
        for (int orc = 0; orc < side; ++orc) {
            Sighting one = patch;
            one.low.x = patch.low.x + patch.Size().x * orc / side;
            one.high.x = patch.low.x + patch.Size().x * (orc + 1) / side - 1;
            sightings.push_back(one);
        }
    }
    return sightings;
}

/// With NEWCOMER_PICTURES set to a folder, every look is kept in a folder of the map's name there, numbered, with the
/// game's log and what the newcomer made of each look, to see what they saw.
std::optional<std::filesystem::path> KeptFolder(const std::string& map) {
    const char* folder = std::getenv("NEWCOMER_PICTURES");
    if (folder == nullptr) {
        return std::nullopt;
    }
    std::filesystem::create_directories(std::filesystem::path(folder) / map);
    return std::filesystem::path(folder) / map;
}

/// The window's part of the screen, as it comes: writing a compressed picture would take the time of a frame on a busy
/// machine, and make the newcomer slower than they are.
void Keep(const std::optional<std::filesystem::path>& folder, const ScreenPicture& picture, const glm::ivec2& window,
          int look, const std::string& stage = "") {
    if (!folder) {
        return;
    }
    std::string pixels = fmt::format("P6\n{} {}\n255\n", window.x, window.y);
    for (int y = 0; y < window.y; ++y) {
        pixels.append(reinterpret_cast<const char*>(picture.At(0, y)), static_cast<std::size_t>(window.x) * 3);
    }
    EXPECT_TRUE(Files::Replace(*folder / fmt::format("{:03}{}.ppm", look, stage), pixels));
}

/// The ring round the aiming mark turns gold once the bow is fully drawn.
bool IsFullyDrawn(const ScreenPicture& picture, const glm::ivec2& window) {
    constexpr glm::ivec3 gold{0xF2, 0xC1, 0x4E};
    constexpr int ringRadius = 5;
    int golden = 0;
    for (const glm::ivec2& side : {glm::ivec2{1, 0}, glm::ivec2{-1, 0}, glm::ivec2{0, 1}, glm::ivec2{0, -1}}) {
        // The ring is centred on the corner between the four middle pixels, so on the low sides the pixel as far
        // out is one further from the middle: the one before it lies on the ring's blended inner edge, too dark to
        // count, and the ring of a full draw was never seen to turn gold.
        const glm::ivec2 at = window / 2 + side * ringRadius + glm::min(side, 0);
        const std::uint8_t* pixel = picture.At(at.x, at.y);
        golden +=
            glm::all(glm::lessThanEqual(glm::abs(glm::ivec3{pixel[0], pixel[1], pixel[2]} - gold), glm::ivec3(30)));
    }
    return golden >= 3;
}

class Newcomer : public Desktop, public testing::WithParamInterface<const char*> {};

/// Where on the orc to aim: at the chest, a little above the middle, for the arrow drops on its way.
Vector2 AimingPoint(const Sighting& orc) {
    return {static_cast<float>(orc.low.x + orc.high.x) / 2,
            static_cast<float>(orc.low.y) + 0.35f * static_cast<float>(orc.Size().y)};
}

using Clock = std::chrono::steady_clock;

float Seconds(Clock::duration duration) {
    return std::chrono::duration<float>(duration).count();
}

// Somebody who has never played stays where the match starts and turns to the orc that seems the nearest, as the
// largest, and waits for it to come near enough to hit. Then they do as the legend says: hold the left button until
// the ring has turned gold, and let go when the mark is on the orc. Frames come slowly on a busy machine, and what they
// see is already a little old when they let go: so, as anyone who shoots at something that moves, they watch how the
// orc walks, hold the mark still where it is going, and let go as it walks in. The first wave must give them points.
TEST_P(Newcomer, WhoLooksAtTheNearestOrcAndClicksScoresInTheFirstWave) {
    // A small window, whose frames come often enough to react to even on a busy machine without a graphics card.
    constexpr glm::ivec2 window{960, 540};
    constexpr int markRadius = 8;
    // While drawing, only the rim and the dot are left out: the orc under the mark must be seen whole, or a patch of
    // its feet alone would lead the aim into the ground.
    constexpr int drawMarkRadius = 12;
    // The height of an orc's outline some fifty metres off, in this window; they begin to draw a little before.
    constexpr int nearEnough = 15;
    constexpr int nearEnoughToDraw = 12;
    // However slowly frames come, a draw held this long is let go, and they look for an orc again.
    constexpr float longestHold = 8;
    // An orc is nearly two metres tall, and an arrow of a full draw flies at 170 metres a second.
    constexpr float orcHeight = 1.9f;
    constexpr float arrowSpeed = 170;
    const std::optional<std::filesystem::path> kept = KeptFolder(GetParam());
    GameOnScreen screen;
    EnterMatch(screen, GetParam(), window);
    // The legend of keys is hidden, as a player who has read it does.
    screen.Send({"key", "h"});
    const float focal = static_cast<float>(window.y) / 2 / std::tan(Radians(70.0f / 2));
    const Vector2 middle = Vector2{window} / 2.0f;
    // How long a frame takes to reach the screen, and a key or a stroke of the mouse to reach the game, as seen so far.
    float frameSeconds = 0.1f;
    float sendSeconds = 0.05f;
    const auto send = [&](std::vector<std::string> events) {
        const Clock::time_point start = Clock::now();
        screen.Send(std::move(events));
        sendSeconds = 0.7f * sendSeconds + 0.3f * Seconds(Clock::now() - start);
    };
    const auto turn = [&](const Vector2& off) {
        const auto stroke = [&](float pixels) {
            return std::to_string(RoundToInt(Degrees(std::atan(pixels / focal)) * PixelsPerDegree));
        };
        send({"mousemove_relative", "--", stroke(off.x), stroke(off.y)});
    };
    // Waits until the screen has changed that many times: a turn shows only in the second picture after it.
    const auto see = [&](int frames) {
        const Clock::time_point start = Clock::now();
        screen.AwaitPictures(frames);
        frameSeconds = 0.7f * frameSeconds + 0.3f * Seconds(Clock::now() - start) / static_cast<float>(frames);
        return std::pair{screen.Look(), Clock::now()};
    };
    // What they saw and did, kept with the pictures.
    std::string notes;
    const auto note = [&](const std::string& line, const std::vector<Sighting>& seen) {
        notes += fmt::format("{:.2f} frame {:.2f}s {}:", Seconds(Clock::now().time_since_epoch()), frameSeconds, line);
        for (const Sighting& orc : seen) {
            notes += fmt::format(" ({},{} {}x{})", orc.low.x, orc.low.y, orc.Size().x, orc.Size().y);
        }
        notes += "\n";
    };
    int shots = 0;
    int looks = 0;
    for (; looks < 400 && screen.Logged("Points for a hit") == 0 && screen.Logged("##### Wave 2 ") == 0; ++looks) {
        const auto [picture, when] = see(2);
        Keep(kept, picture, window, looks);
        const std::vector<Sighting> sightings = SpotEnemies(picture, window, markRadius);
        note(fmt::format("look {}", looks), sightings);
        if (sightings.empty()) {
            continue;
        }
        // The orc already under the mark stays the one followed, unless another is plainly nearer.
        const int largest =
            std::ranges::max(sightings, {}, [](const Sighting& seen) { return seen.Size().y; }).Size().y;
        const Sighting& nearest = *std::ranges::min_element(sightings, {}, [&](const Sighting& seen) {
            return 3 * seen.Size().y < 2 * largest ? std::numeric_limits<float>::max()
                                                   : Length(AimingPoint(seen) - middle);
        });
        // Further off, they turn to it and wait for it to come nearer.
        if (nearest.Size().y < nearEnoughToDraw) {
            if (const Vector2 off = AimingPoint(nearest) - middle; Length(off) > 8) {
                turn(off);
            }
            continue;
        }
        // The bow comes up while they turn to the orc and watch it walk.
        ++shots;
        send({"mousedown", "1"});
        // Where the followed orc's chest was last seen, when, and how it moves across the window, in pixels a second.
        Vector2 seenAt = AimingPoint(nearest);
        Clock::time_point seenWhen = when;
        Vector2 pace{};
        int paces = 0;
        // The stroke of the mouse since the orc was last seen, which shows in the second picture after it.
        Vector2 turned{};
        int unseen = 0;
        const Clock::time_point drawn = Clock::now();
        for (int frame = 0; Seconds(Clock::now() - drawn) < longestHold; ++frame) {
            const auto [drawing, when] = see(turned == Vector2{} ? 1 : 2);
            Keep(kept, drawing, window, looks, fmt::format("-draw{}", frame));
            const Vector2 expected = seenAt + pace * Seconds(when - seenWhen) - turned;
            const std::vector<Sighting> seen = SpotEnemies(drawing, window, drawMarkRadius);
            note(fmt::format("draw {} expected {:.0f},{:.0f}", frame, expected.x, expected.y), seen);
            const auto followed = std::ranges::min_element(
                seen, {}, [&](const Sighting& orc) { return Length(AimingPoint(orc) - expected); });
            // A turn lands a little off where it was meant to, and the orc walks on meanwhile.
            const auto leeway = [&](const Sighting& orc) {
                return std::max(25.0f, 0.8f * static_cast<float>(orc.Size().y)) + 0.3f * Length(turned);
            };
            if (followed == seen.end() || Length(AimingPoint(*followed) - expected) > leeway(*followed)) {
                // Lost behind something, or gone: after a few pictures they look for another.
                if (++unseen == 4) {
                    break;
                }
                continue;
            }
            unseen = 0;
            const Vector2 now = AimingPoint(*followed);
            // How far it walked since, less the turn, tells its pace; unless the turn has not shown yet, which would
            // make it leap.
            if (when > seenWhen) {
                const Vector2 walked = (now - seenAt + turned) / Seconds(when - seenWhen);
                if (paces == 0) {
                    pace = walked;
                    ++paces;
                } else if (Length(walked - pace) < std::max(40.0f, Length(pace))) {
                    pace = 0.5f * (pace + walked);
                    ++paces;
                }
            }
            seenAt = now;
            seenWhen = when;
            turned = {};
            const float height = static_cast<float>(followed->Size().y);
            // What they see is a frame old and more, the button reaches the game within the next frame, and the
            // arrow flies a moment: the orc is where it walks to meanwhile.
            const float flight = orcHeight * focal / height / arrowSpeed;
            const float late = Seconds(Clock::now() - when) + 1.5f * frameSeconds + sendSeconds + flight;
            const Vector2 miss = now + pace * late - middle;
            // The chest of an orc is about a fifth of its height wide and high either side.
            const Vector2 within{std::max(3.0f, 0.2f * height), std::max(4.0f, 0.25f * height)};
            note(fmt::format("  at {:.0f},{:.0f} pace {:.0f},{:.0f} late {:.2f} miss {:.0f},{:.0f}{}", now.x, now.y,
                             pace.x, pace.y, late, miss.x, miss.y, IsFullyDrawn(drawing, window) ? " drawn" : ""),
                 {});
            // One pace, from two glimpses of a jittering outline, is too rough a guess to lead by.
            if (paces > 1 && height >= nearEnough && IsFullyDrawn(drawing, window) &&
                glm::all(glm::lessThanEqual(glm::abs(miss), within))) {
                break;
            }
            // Where the orc walks into the mark within a few frames, they hold still and let it come; otherwise
            // they put the mark where it will be once the turn shows and they have seen it once more. Until they
            // have seen it walk, they hold still and watch.
            const float speed = Length(pace);
            const bool isComing = speed > 1 && glm::dot(miss, pace) < 0 &&
                                  std::abs(miss.x * pace.y - miss.y * pace.x) / speed < within.x &&
                                  Length(miss) < speed * 4 * frameSeconds;
            if (paces > 0 && !isComing && Length(miss) > 2) {
                turned = miss + pace * 3.0f * frameSeconds;
                turn(turned);
            }
        }
        send({"mouseup", "1"});
        // The arrow is let go and on its way.
        Keep(kept, see(2).first, window, looks, "-shot");
    }
    if (kept) {
        EXPECT_TRUE(Files::Replace(*kept / "quiverfall.log", screen.Log()));
        EXPECT_TRUE(Files::Replace(*kept / "newcomer.txt", notes));
    }
    EXPECT_GT(screen.Logged("Points for a hit"), 0) << shots << " shots in " << looks << " looks";
    EXPECT_EQ(screen.Close(), 0);
}

INSTANTIATE_TEST_SUITE_P(Desktop, Newcomer, testing::Values("ElvenTown", "HumanCastle"));

} // namespace
} // namespace Halvesk
