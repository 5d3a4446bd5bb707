#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class DeathMatchScoreboard;
class InputAction;
class Text;

/// The standings on the bow hand, shown while the local player holds a button, with the time left in the match.
class DeathMatchMiniScoreboard : public Component {
public:
    // Set by the template: the button and the board of each hand setting.
    Ref<InputAction> leftHandInteractionInput;
    Ref<InputAction> rightHandInteractionInput;
    Ref<DeathMatchScoreboard> miniScoreboard;
    Ref<DeathMatchScoreboard> miniScoreboardLeftHandedOculus;
    Ref<Text> timeLeftText;
    /// May be absent.
    Ref<Text> leftHandedTimeLeftText;

    /// Of the hand setting in use.
    Ref<InputAction> InteractionInput() const;
    Ref<DeathMatchScoreboard> MiniScoreboard() const;

    void UpdateTimeLeftText(float time);
    void EnableScoreboardState() { UpdateScoreboardState(true); }
    void DisableScoreboardState() { UpdateScoreboardState(false); }
    /// Does nothing while the player's eye is off.
    void UpdateScoreboardState(bool active);
    /// The next showing sorts again.
    void InvalidateScores() { ScoresValid(false); }
    void ScoresValid(bool areThey) { validScore = areThey; }

private:
    void Awake() override;
    void Enabled() override;
    void Disabled() override;

    bool validScore = false;
    /// The button that the handlers are on, which the hand setting may change while they are.
    Ref<InputAction> heldInput;
};

} // namespace Halvesk
