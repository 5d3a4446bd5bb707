#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class PlayerControllerCore;
class Text;
class VoiceChatMuteButtonController;

/// One player's row of a scoreboard.
class ScoreboardEntry : public Component {
public:
    virtual void UpdateEntry(PlayerControllerCore& player) = 0;
};

/// A board that lists the players of the room.
class Scoreboard : public Component {
public:
    virtual void RefreshScoreboard() = 0;

protected:
    /// Sorts the registry's players by score, gives each a row in that order, and hides the rows left over.
    static void FillRowsByScore(const std::vector<Ref<ScoreboardEntry>>& rows);
};

/// What the rows of the co-op boards share: name, level and score in the player's colour, and the mute button.
class CoopScoreboardEntry : public ScoreboardEntry {
public:
    // Set by the template. The mute button may be absent.
    Ref<VoiceChatMuteButtonController> voiceChatMuteButtonController;
    Ref<Text> playerName;
    Ref<Text> level;
    Ref<Text> score;

    /// A hidden row stays hidden until its player has a colour.
    void UpdateEntry(PlayerControllerCore& player) override;
};

} // namespace Halvesk
