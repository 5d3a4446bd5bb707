/*
 * Shows every client a short message when a wave starts or is survived. The wave events are raised
 * on the master only, so the announcing methods pass them on as remote calls, and each client then
 * picks the word for a stage or a wave from the room's game type.
 */
#include "coop/waves/WavesProgressMessagess.h"

#include "coop/waves/WavesController.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "platform/system/Strings.h"
#include "ui/localization/LocalizedStringsCore.h"
#include "ui/match/WavesUI.h"

namespace Halvesk {
namespace {

constexpr float WaveMessageSeconds = 1;

/// An escort has stages where a siege has waves.
bool HasStages() {
    return RoomPropertiesController::GetGameType() == GameType::Payload;
}

} // namespace

void WavesProgressMessagess::DeclareCalls(RemoteCalls<WavesProgressMessagess>& calls) {
    calls.Add<&WavesProgressMessagess::RPCDisplayWaveNumberMessage>("RPCDisplayWaveNumberMessage", From::Master);
    calls.Add<&WavesProgressMessagess::RPCDisplayWaveSurvivedMessage>("RPCDisplayWaveSurvivedMessage", From::Master);
}

void WavesProgressMessagess::Awake() {
    // Added in Awake because the controller's Start may already raise OnWaveStarted for the first
    // wave.
    WavesController::OnWaveStarted.Add(this, &WavesProgressMessagess::AnnounceWave);
    WavesController::OnWaveEnded.Add(this, &WavesProgressMessagess::AnnounceSurvival);
}

void WavesProgressMessagess::AnnounceWave() {
    // The index travels with the call, since a client's streamed copy may still hold the previous
    // one.
    Call<&WavesProgressMessagess::RPCDisplayWaveNumberMessage>(To::All, WavesController::Instance()->ActiveWaveIndex());
    wavesUI->UpdateWaveNumberText();
}

void WavesProgressMessagess::AnnounceSurvival() {
    Call<&WavesProgressMessagess::RPCDisplayWaveSurvivedMessage>(To::All);
}

void WavesProgressMessagess::RPCDisplayWaveNumberMessage(int activeWaveIndex) {
    const std::string& word = HasStages() ? LocalizedStringsCore::lbStage : LocalizedStringsCore::lbWave;
    // Index 4 shows as 5. It is widened before the addition, so even the largest int does not
    // overflow.
    wavesUI->ShowMessageLocally(Format("{0}\n{1}", word, std::int64_t{activeWaveIndex} + 1), WaveMessageSeconds);
}

void WavesProgressMessagess::RPCDisplayWaveSurvivedMessage() {
    wavesUI->ShowMessageLocally(HasStages() ? LocalizedStringsCore::txtStageSurvived
                                            : LocalizedStringsCore::txtWaveSurvived,
                                WaveMessageSeconds);
}

} // namespace Halvesk
