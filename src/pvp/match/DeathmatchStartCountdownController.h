#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// How long the countdown before a deathmatch should last: a tournament's match and an ordinary one each have their
/// own length. The clock counts its own start length down; this holds the choice by the kind of room.
class DeathmatchStartCountdownController : public Component {
public:
    // Set by the scene, in seconds.
    float countdownTimeForTournament = 5;
    float countdownTimeForNormalDeathMatch = 5;

    /// The length for the room the player is in.
    float CountdownTime() const;
};

} // namespace Halvesk
