#include "play/GameOnScreen.h"

#include "platform/rendering/Png.h"

#include <glm/common.hpp>

#include <cstdlib>

namespace Halvesk {
namespace {

/// Where a person would see an enemy in a picture of the window: a patch of the dark line that the game draws round
/// every enemy further off than a few metres.
struct Sighting {
    glm::ivec2 low{};
    glm::ivec2 high{};

    glm::ivec2 Size() const { return high - low + 1; }
};

/// `markRadius` leaves out the middle, where the aiming mark, and the ring of a draw, are as dark.
std::vector<Sighting> SpotEnemies(const ScreenPicture& picture, const glm::ivec2& window, int markRadius) {
    // The colour of the line, exactly where it covers a whole pixel, which the outlines of texts do not have.
    constexpr glm::ivec3 ink{0x1A, 0x13, 0x10};
    constexpr int leeway = 2;
    constexpr int fewestPixels = 4;
    // Nearby dark pixels join in cells of this size.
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
        if (pixels < fewestPixels) {
            continue;
        }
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

/// With NEWCOMER_PICTURES set to a folder, every look is kept there, numbered, to see what the newcomer saw.
void Keep(const ScreenPicture& picture, int look, const std::string& stage = "") {
    const char* folder = std::getenv("NEWCOMER_PICTURES");
    if (folder == nullptr) {
        return;
    }
    Bitmap bitmap{.width = picture.width, .height = picture.height};
    bitmap.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (std::size_t at = 0; at < bitmap.pixels.size(); ++at) {
        bitmap.pixels[at] = {picture.rgb[at * 3], picture.rgb[at * 3 + 1], picture.rgb[at * 3 + 2], 255};
    }
    EXPECT_TRUE(WritePng(bitmap, std::filesystem::path(folder) / fmt::format("{:03}{}.png", look, stage)));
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

// Somebody who has never played stays where the match starts and turns to the orc that seems the nearest, as the
// largest, until the aiming mark is on it, and keeps to that orc until it is near enough to hit. Then they do as the
// legend says: hold the left button, keep the mark on the orc while the bow comes up and bends, and let go once the
// ring has turned gold. The first wave must give them points.
TEST_P(Newcomer, WhoLooksAtTheNearestOrcAndClicksScoresInTheFirstWave) {
    // A small window, whose frames come often enough to react to even on a busy machine without a graphics card.
    constexpr glm::ivec2 window{960, 540};
    constexpr int markRadius = 8;
    // While drawing, only the rim and the dot are left out: the orc under the mark must be seen whole, or a patch of
    // its feet alone would lead the aim into the ground.
    constexpr int drawMarkRadius = 12;
    constexpr int followRadius = 75;
    // A draw takes several frames, however slowly they come: letting go before the ring turns gold would throw away
    // the shot on a busy machine, so they wait for it, and give up only if it never turns.
    constexpr int longestDraw = 40;
    // The height of an orc's outline some forty metres off, in this window.
    constexpr int nearEnough = 30;
    GameOnScreen screen;
    EnterMatch(screen, GetParam(), window);
    // The legend of keys is hidden, as a player who has read it does.
    screen.Send({"key", "h"});
    const float focal = static_cast<float>(window.y) / 2 / std::tan(Radians(70.0f / 2));
    const Vector2 middle = Vector2{window} / 2.0f;
    const auto turn = [&](const Vector2& off) {
        const auto stroke = [&](float pixels) {
            return std::to_string(RoundToInt(Degrees(std::atan(pixels / focal)) * PixelsPerDegree));
        };
        screen.Send({"mousemove_relative", "--", stroke(off.x), stroke(off.y)});
    };
    int shots = 0;
    int looks = 0;
    for (; looks < 400 && screen.Logged("Points for a hit") == 0 && screen.Logged("##### Wave 2 ") == 0; ++looks) {
        screen.AwaitPictures(2);
        const ScreenPicture picture = screen.Look();
        Keep(picture, looks);
        const std::vector<Sighting> sightings = SpotEnemies(picture, window, markRadius);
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
        const Vector2 off = AimingPoint(nearest) - middle;
        // The mark is on the orc, as far as its outline, seen in cells of ten pixels, tells.
        if (Length(off) > std::max(8.0f, 0.3f * static_cast<float>(nearest.Size().y))) {
            turn(off);
            continue;
        }
        // Further off, an orc walks out of the arrow's way while it flies, as the first misses teach.
        if (nearest.Size().y < nearEnough) {
            continue;
        }
        ++shots;
        screen.Send({"mousedown", "1"});
        // Until the ring turns gold, following the orc.
        for (int frame = 0; frame < longestDraw; ++frame) {
            // A picture may still be of the view before the last turn: turning again at once would swing past.
            screen.AwaitPictures(2);
            const ScreenPicture drawing = screen.Look();
            Keep(drawing, looks, fmt::format("-draw{}", frame));
            if (IsFullyDrawn(drawing, window)) {
                break;
            }
            const std::vector<Sighting> seen = SpotEnemies(drawing, window, drawMarkRadius);
            const auto followed = std::ranges::min_element(
                seen, {}, [&](const Sighting& orc) { return Length(AimingPoint(orc) - middle); });
            const Vector2 drift = followed == seen.end() ? Vector2{} : AimingPoint(*followed) - middle;
            if (Length(drift) > 6 && Length(drift) < followRadius) {
                turn(drift);
            }
        }
        screen.Send({"mouseup", "1"});
        // The arrow is let go and on its way.
        screen.AwaitPictures(2);
        Keep(screen.Look(), looks, "-shot");
    }
    if (const char* folder = std::getenv("NEWCOMER_PICTURES")) {
        EXPECT_TRUE(Files::Replace(std::filesystem::path(folder) / "quiverfall.log", screen.Log()));
    }
    EXPECT_GT(screen.Logged("Points for a hit"), 0) << shots << " shots in " << looks << " looks";
    EXPECT_EQ(screen.Close(), 0);
}

INSTANTIATE_TEST_SUITE_P(Desktop, Newcomer, testing::Values("ElvenTown", "HumanCastle"));

} // namespace
} // namespace Halvesk
