#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

/// Tells the deathmatch pause window to set itself up again when the master role moves before the match.
class MasterChangerDeathMatch : public NetworkedComponent {
public:
    static inline Event<> OnMenuMasterChanged;

private:
    void Enabled() override;

    void MasterSwitched();
    void ApplicationPaused(bool isPaused);
    void CheckAsNewMaster();
    Routine CheckOnceNoLongerMaster();
};

} // namespace Halvesk
