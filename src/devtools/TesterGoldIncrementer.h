#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Text;

/// The amount that the gold test adds to every drop, a hundred at a time. It may go below 0; no drop pays less than 0.
class TesterGoldIncrementer : public Component {
public:
    static constexpr int Step = 100;

    /// Set by the scene; read as a whole number when the scene starts.
    Ref<Text> goldText;

    void OnIncrement() { Show(currentGold + Step); }
    void OnDecrement() { Show(currentGold - Step); }
    int GoldToIncrement() const { return currentGold; }

private:
    void Start() override;
    void Show(int gold);

    int currentGold = 0;
};

} // namespace Halvesk
