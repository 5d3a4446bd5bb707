#pragma once

#include "platform/network/protocol/Bytes.h"

#include <array>
#include <optional>

namespace Halvesk {

/// Puts one speaker's frames back in order and holds a few in reserve, so that uneven arrival is not heard.
class JitterBuffer {
public:
    /// Frames to gather before playing begins, and again after running dry.
    static constexpr int Reserve = 3;
    /// Beyond this many the oldest are dropped, which bounds the delay.
    static constexpr int Capacity = 12;

    /// A frame whose turn has passed is dropped.
    void Push(int sequence, ByteSpan frame);
    /// The next frame, valid until the next push: no bytes for one that was lost, nothing while gathering.
    std::optional<ByteSpan> Pop();
    void Clear();

private:
    struct Slot {
        std::int64_t sequence = -1;
        Bytes frame;
    };

    std::array<Slot, Capacity> slots;
    /// The frames from `next` up to `end` are due.
    std::int64_t next = 0;
    std::int64_t end = 0;
    bool isPlaying = false;
};

} // namespace Halvesk
