/*
 * Derives a player's whole set of colours from one dye, and keeps the sets for single play and for
 * the slots in statics made on first use.
 */
#include "content/models/player/PlayerColors.h"

#include <array>

namespace Halvesk {
namespace {

PlayerColorSettings DyedIn(std::uint32_t rgb) {
    const Color dye = Color::Hex(rgb);
    // A quarter of the way to white: a channel of 0.4 becomes 0.55. The trail starts in this tone
    // and fades out in the plain dye.
    const Color bright = Lerp(dye, Colors::White, 0.25f);
    const SharedMaterial cloth = MakeMaterial({.color = dye});
    return {.playerColor = bright,
            .trailColor = {{0, bright.WithAlpha(0.8f)}, {1, dye.WithAlpha(0)}},
            .handMaterial = cloth,
            .handMaterialViveOrKnuckles = cloth,
            .arrowMaterial = cloth,
            .handMaterialsViveOrKnuckles = {cloth}};
}

} // namespace

const PlayerColorSettings& SinglePlayerColors() {
    static const PlayerColorSettings green = DyedIn(0x3A9A55);
    return green;
}

std::span<const PlayerColorSettings> SlotColors() {
    // The position is the slot's number, so a new order recolours the slots. The span stays valid
    // because the array is static.
    static const std::array slots{DyedIn(0x2F7BE0), DyedIn(0xD8402F), DyedIn(0x3AAE4C), DyedIn(0xEDB72B),
                                  DyedIn(0x9550D8), DyedIn(0xEE7F25), DyedIn(0x27BDB8), DyedIn(0xE868AE)};
    return slots;
}

SharedMaterial GhostMaterial() {
    static const SharedMaterial ghost = MakeMaterial({.color = Color::Hex(0xBFE8FF),
                                                      .blending = Blending::Fade,
                                                      .opacity = 0.5f,
                                                      .iceAmount = 0.9f,
                                                      .glow = 0.6f,
                                                      .rim = 0.8f});
    return ghost;
}

} // namespace Halvesk
