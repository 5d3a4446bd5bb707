/*
 * Checks that text sent by another client is shown literally, cut to a length and taken away in
 * time, whatever the sender asks for. A hand-made client calls the same message method on two
 * receivers, and the test reads the texts on the screen.
 */
#include "lobby/LobbyFixture.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Markup.h"
#include "ui/floating/FloatingTextController.h"
#include "ui/floating/FloatingTextPool.h"
#include "ui/match/WavesUI.h"

namespace Halvesk {
namespace {

using PeerMessagesTest = LobbyFixture;

TEST_F(PeerMessagesTest, AnotherPlayersMessageShowsAsItIsForAWhileAndNoLongerThanItMay) {
    WireClient& other = HostMatchWithStranger();
    // 26 characters of tags and 5000 letters, so the text must be cut, and the tags count towards
    // its length.
    const std::string forged = "<size=90><color=#FF000000>" + std::string(5000, 'A');
    CallAs(other, *FloatingTextController::Instance(), "RpcShowMessage", forged, 0.0f, 1e6f);
    CallAs(other, *WavesUI::Instance(), "RpcShowMessage", forged, 0.0f);
    CallAs(other, *FloatingTextController::Instance(), "RpcShowMessage", forged, 1e9f, 2.0f, 3);

    std::vector<std::string> shown;
    std::ranges::copy_if(Texts(), std::back_inserter(shown),
                         [](const std::string& text) { return text.find("AAAA") != std::string::npos; });
    ASSERT_THAT(shown, testing::SizeIs(3));
    for (const std::string& text : shown) {
        EXPECT_TRUE(text.starts_with("<size=90><color=#FF000000>")) << "its tags show as they are";
        EXPECT_EQ(CharacterCount(text), FloatingTextPool::MaxPeerMessageLength);
    }
    // One second past the longest time allowed, although the calls asked for 1e6 and 1e9.
    Step(FloatingTextPool::MaxPeerMessageSeconds + 1);
    EXPECT_FALSE(Shows("AAAA"));
}

} // namespace
} // namespace Halvesk
