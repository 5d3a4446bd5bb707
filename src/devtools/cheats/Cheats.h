#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class ProgressBarController;
class ShopController;
class SpellsMenuController;

/// A tester's shortcut in the main menu. It stands in every build, so that the menu is the same scene in all, and a
/// release build switches its object off when the scene starts.
class CheatObject : public Component {
protected:
    void Start() override;
};

/// Learns every spell to its highest level, with all the experience that takes.
class SpellsGiver : public CheatObject {
public:
    Ref<SpellsMenuController> spellController;

    void UnlockAllSpells();
};

/// Adds experience to the stored progress, wherever it is kept.
class ExpGiver : public CheatObject {
public:
    Ref<SpellsMenuController> spellController;
    /// Beside the button, with the level that the stored experience gives; may be absent.
    Ref<ProgressBarController> levelIndicator;

    void GiveExp(int amount);

private:
    void Start() override;
    void ShowLevel();
};

/// Adds 10000 gold.
class GoldGiver : public CheatObject {
public:
    static constexpr int GoldGiven = 10000;

    Ref<ShopController> shopController;

    void GiveGold();
};

/// A ball that, when hit, offers the daily gifts again at the next visit of the menu.
class FortuneReseter : public CheatObject {
public:
    /// What only the standalone store's builds show of it.
    Ref<SceneObject> oculusFortuneResetBall;

    void ResetFortune();

private:
    void Start() override;
};

/// A button on the desktop view that marks the first launch as past, so that its windows stay away. It does nothing
/// in a release build.
class ResetFirstTime : public Component {
public:
    static constexpr const char* Label = "ResetFirstTime";

private:
    void Start() override;
    void Update() override;
};

} // namespace Halvesk
