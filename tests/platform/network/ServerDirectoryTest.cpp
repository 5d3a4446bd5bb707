/*
 * Pins down how a region's name or a line of text becomes a server address, and that an unknown
 * region or malformed text gives none.
 */
#include "platform/network/ServerDirectory.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

using ServerDirectoryTest = SceneTest;

TEST_F(ServerDirectoryTest, EveryRegionIsServedOnThisMachineUnlessToldOtherwise) {
    for (const char* region : {"eu", "us", "asia"}) {
        const std::optional<ServerAddress> server = ServerOfRegion(region);
        ASSERT_TRUE(server) << region;
        EXPECT_EQ(server->host, "127.0.0.1");
        EXPECT_EQ(server->port, Protocol::DefaultPort);
    }
    EXPECT_FALSE(ServerOfRegion("moon"));
}

TEST_F(ServerDirectoryTest, ReadsAHostWithOrWithoutItsPort) {
    // An empty expectation means that the text must be refused. Ports run from 1 to 65535, which
    // rules out 0 and 70000, and 12x fails because the whole rest must be a number.
    const std::pair<const char*, std::optional<std::pair<std::string, int>>> cases[] = {
        {"archery.example.org", std::pair{"archery.example.org", Protocol::DefaultPort}},
        {"10.0.0.2:9000", std::pair{"10.0.0.2", 9000}},
        {"", std::nullopt},
        {":7415", std::nullopt},
        {"host:", std::nullopt},
        {"host:0", std::nullopt},
        {"host:70000", std::nullopt},
        {"host:12x", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<ServerAddress> address = ServerAddress::Parse(text);
        // Presence is compared first and ends the test on a mismatch, so the expected pair is read
        // only when there is one.
        ASSERT_EQ(address.has_value(), expected.has_value()) << text;
        if (address) {
            EXPECT_EQ(std::pair(address->host, int{address->port}), *expected) << text;
        }
    }
}

} // namespace
} // namespace Halvesk
