/*
 * Checks what leaves the microphone and how the list of speakers closes its gaps. The first test
 * feeds samples and presses the button in a real match, counting the voice packets that another
 * client receives. The second sets the indicators directly and reads the slots as a string.
 */
#include "foundation/settings/SettingsUtility.h"
#include "lobby/LobbyFixture.h"
#include "lobby/voice/VoiceChatIndicatorsController.h"
#include "platform/audio/Microphone.h"
#include "ui/voice/VoiceChatRemotePlayerIndicator.h"

namespace Halvesk {
namespace {

using SpeakingTest = LobbyFixture;

TEST_F(SpeakingTest, NothingLeavesTheMicrophoneUnlessThePlayerMeansToSpeak) {
    WireClient& listener = HostMatchWithStranger();
    struct Case {
        bool isVoiceOn, isAlwaysOn, holdsButton, isLoud, isSent;
    };
    // Sound is sent only if voice is on, the input is loud, and either the button is held or voice
    // is always on. The third case repeats the first after the button was held, so that letting go
    // is checked too.
    const Case cases[] = {{true, false, false, true, false}, {true, false, true, true, true},
                          {true, false, false, true, false}, {false, false, true, true, false},
                          {false, true, false, true, false}, {true, true, false, true, true},
                          {true, true, true, false, false}};
    for (const Case& each : cases) {
        SettingsUtility::SetIsVoiceChatEnabled(each.isVoiceOn);
        SettingsUtility::SetIsPermaVoiceChatEnabled(each.isAlwaysOn);
        Microphone::Feed(each.isLoud ? std::vector{0.3f, 0.3f, -0.3f, -0.3f} : std::vector{0.001f});
        Do(each.holdsButton ? "input right.primary 1" : "input right.primary 0");
        Step(1);
        // The first second flushes what the previous case left behind; only the next one is
        // counted, at about 50 packets.
        listener.Arrived().clear();
        Step(1);
        EXPECT_NEAR(listener.Take<Wire::Voice>().size(), each.isSent ? 50 : 0, each.isSent ? 1 : 0)
            << "case " << &each - cases;
    }
}

TEST_F(SpeakingTest, SpeakersBelowOneWhoStopsMoveUpInTheirOrder) {
    HostMatchWithStranger();
    const Ref<VoiceChatIndicatorsController> display = Scenes::Find<VoiceChatIndicatorsController>();
    for (const int actor : {2, 3, 4, 5}) {
        display->EnableVoiceChatRemotePlayerIndicator(std::to_string(actor), actor, {});
    }
    display->DisableVoiceChatRemotePlayerIndicator(3);
    const auto shown = [&] {
        std::string names;
        for (const Ref<VoiceChatRemotePlayerIndicator>& slot : display->voiceChatRemotePlayerIndicators) {
            names += slot->IsEnabled() ? slot->OwnerName : "-";
        }
        return names;
    };
    EXPECT_EQ(shown(), "245--");
    // The only real client here is player 2, so only the 2 disappears and the others move up once
    // more.
    strangers.clear();
    Step(0.1f);
    EXPECT_EQ(shown(), "45---");
}

} // namespace
} // namespace Halvesk
