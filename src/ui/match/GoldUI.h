#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Text;

/// Shows the gold that a match has earned.
class GoldUICore : public Component {
public:
    Ref<Text> goldText;

    virtual void DisplayGoldEarnedDuringGame() = 0;
    /// Call it when the match begins.
    virtual void InitGoldUI() = 0;
};

/// Counts the gold earned as the growth of the player's purse.
class GoldUI : public GoldUICore {
public:
    void DisplayGoldEarnedDuringGame() override;
    void InitGoldUI() override;

private:
    int StartingGold = 0;
};

} // namespace Halvesk
