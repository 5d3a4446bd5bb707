/*
 * Keeps frames in a ring indexed by sequence number, which Push fills in any order and Pop empties
 * in sequence.
 */
#include "platform/voice/JitterBuffer.h"

#include <algorithm>

namespace Halvesk {

void JitterBuffer::Push(int sequence, ByteSpan frame) {
    if (sequence < next) {
        return;
    }
    if (next == end && !isPlaying) {
        next = sequence; // After a silence there is nothing to wait for.
    }
    end = std::max(end, std::int64_t{sequence} + 1);
    next = std::max(next, end - Capacity);
    Slot& slot = slots[sequence % Capacity];
    slot.sequence = sequence;
    slot.frame.assign(frame.begin(), frame.end());
}

std::optional<ByteSpan> JitterBuffer::Pop() {
    // Starting takes 3 frames, going on only 1.
    isPlaying = end - next >= (isPlaying ? 1 : Reserve);
    if (!isPlaying) {
        return std::nullopt;
    }
    const Slot& slot = slots[next % Capacity];
    // Another number in the slot means that this frame never came; its turn passes all the same.
    return slot.sequence == next++ ? ByteSpan(slot.frame) : ByteSpan();
}

void JitterBuffer::Clear() {
    *this = {};
}

} // namespace Halvesk
