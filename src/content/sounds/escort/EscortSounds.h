#pragma once

#include "platform/audio/AudioClip.h"

namespace Halvesk {

/// What the escort of a cart calls out, each in a long and a short form.
struct CartVoice {
    AudioClips gameStart, gameStartShort;
    AudioClips underAttack, underAttackShort;
    AudioClips cartStart, cartStartShort;
    AudioClips cartStopped, cartStoppedShort;
    AudioClips nearPlayer, nearPlayerShort;
    AudioClips stageFinishedPerfectly, stageFinishedPerfectlyShort;
    AudioClips gameFinished, gameFinishedShort;
    AudioClips escortHit, escortHitShort;
    AudioClipRef cartDied;
};

/// Deep voices, a war horn and the clank of shields.
const CartVoice& DwarfTroopVoice();
/// The coachman, his post horn and his horse.
const CartVoice& CarriageVoice();

struct DwarfTroopSounds {
    AudioClips walk;
    AudioClips shieldImpact;
    AudioClips armorWalk;
};
const DwarfTroopSounds& DwarfSounds();

struct CarriageSounds {
    /// Loops.
    AudioClipRef rolling;
    AudioClips leftFrontHoof, rightFrontHoof, leftBackHoof, rightBackHoof;
    AudioClips hit;
};
const CarriageSounds& CarriageNoises();

} // namespace Halvesk
