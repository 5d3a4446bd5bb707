#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class AudioSourceController;

/// The troop's footfalls, clanks and shield knocks.
class DwarfsSoundController : public Component {
public:
    // Set by the template.
    Ref<AudioSourceController> audioSourceController;
    AudioClips walkSounds;
    AudioClips shieldImpactSounds;
    AudioClips armorWalkSounds;

    void PlayWalkSound() const;
    void PlayeShieldImpactSound() const;
    void PlayeArmorWalkSound() const;
};

/// Beside a dwarf's animator: hears the clips' sound cues.
class DwarfAnimSoundCaller : public Component {
public:
    Ref<DwarfsSoundController> dwarfsSoundController;

    void PlayWalkSound() { dwarfsSoundController->PlayWalkSound(); }
    void PlayShieldImpactSound() { dwarfsSoundController->PlayeShieldImpactSound(); }
    void PlayeArmorWalkSound() { dwarfsSoundController->PlayeArmorWalkSound(); }
};

} // namespace Halvesk
