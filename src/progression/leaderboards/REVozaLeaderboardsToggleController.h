#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Toggle;

/// The arcade owner's "old leaderboards" toggle, which is on while the venue's web leaderboard is not used.
class REVozaLeaderboardsToggleController : public Component {
public:
    Ref<Halvesk::Toggle> toggle;

    void Toggle();

private:
    void Enabled() override { Show(); }
    void Show();
};

} // namespace Halvesk
