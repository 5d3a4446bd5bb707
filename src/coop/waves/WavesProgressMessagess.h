#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class WavesUI;

/// Announces the start and the end of each wave to every player.
class WavesProgressMessagess : public NetworkedComponent {
public:
    Ref<WavesUI> wavesUI;

    static void DeclareCalls(RemoteCalls<WavesProgressMessagess>& calls);

private:
    void Awake() override;

    void AnnounceWave();
    void AnnounceSurvival();
    void RPCDisplayWaveNumberMessage(int activeWaveIndex);
    void RPCDisplayWaveSurvivedMessage();
};

} // namespace Halvesk
