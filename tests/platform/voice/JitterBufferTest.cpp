#include "platform/voice/JitterBuffer.h"

#include <gtest/gtest.h>

namespace Halvesk {
namespace {

TEST(JitterBufferTest, PlaysInOrderAfterAReserveAndBoundsTheDelay) {
    // A letter is a frame that arrives, and "." a turn to play. In what is played, "?" is a lost frame and "-" a wait.
    const std::pair<const char*, const char*> cases[] = {
        {"a.b.c....", "--abc-"},       // It gathers a reserve first.
        {"acb...", "abc"},             // Out of order.
        {"abd...c.", "ab?d"},          // Too late for its turn.
        {"abbc....", "abc-"},          // Twice.
        {"abc....x.yz.", "abc--x"},    // After a gap it gathers anew, and waits for nothing in between.
        {"abcdefghijklmnop..", "ef"}}; // A burst after a stall.
    for (const auto& [script, expected] : cases) {
        JitterBuffer buffer;
        std::string played;
        for (const std::uint8_t step : std::string_view(script)) {
            if (step != '.') {
                buffer.Push(step, {&step, 1});
            } else if (const std::optional<ByteSpan> frame = buffer.Pop()) {
                played += frame->empty() ? '?' : static_cast<char>(frame->front());
            } else {
                played += '-';
            }
        }
        EXPECT_EQ(played, expected) << script;
    }
}

} // namespace
} // namespace Halvesk
