/*
 * Enters a room of the same name twice, first as its creator and then with another client about,
 * and checks that the label is written only on creation.
 */
#include "devtools/debug/DebugLabels.h"
#include "platform/network/NetworkFixture.h"
#include "platform/widgets/Text.h"

namespace Halvesk {
namespace {

using RoomLabel = NetworkFixture;

TEST_F(RoomLabel, NamesTheRoomThatThisClientCreatedAndNotOneThatItJoined) {
    SceneObject& plate = NewObject("RoomDebug");
    auto& label = plate.Add<debugtext>();
    label.text2 = plate.AddChild("Line").Add<Text>();
    label.text2->text = "";

    Network::Connect();
    Settle();
    Network::JoinOrCreateRoom("Camp", {});
    EXPECT_THAT(Settle(), testing::Contains("created"));
    EXPECT_EQ(label.text2->text, "Created room: Camp");

    Network::LeaveRoom();
    Settle();
    // Without this, the text left from the first room would hide whether the second entry wrote
    // anything.
    label.text2->text = "";
    WireClient other = OtherPlayer();
    server.Wait(0.1);
    Network::JoinOrCreateRoom("Camp", {});
    EXPECT_THAT(Settle(), testing::Not(testing::Contains("created")));
    EXPECT_EQ(label.text2->text, "");
}

} // namespace
} // namespace Halvesk
