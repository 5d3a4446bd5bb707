/*
 * Encodes how streams differ between two snapshots, and reads and applies the result. For each
 * view the writer puts down the distance from the previous id, a kind and, unless the stream
 * ended, either all its bytes or a patch of the runs that differ.
 */
#include "platform/network/protocol/StreamChanges.h"

#include <algorithm>
#include <climits>

namespace Halvesk {

namespace {

/// Starting a run costs two bytes, so a gap of that many is cheaper to repeat.
constexpr std::size_t LongestGapInRun = 2;

} // namespace

// A patch fits only the snapshot it was made from, and keeps its size. On false, earlier runs may
// already have been copied in.
bool StreamChange::ApplyTo(Bytes& snapshot) const {
    if (kind != Kind::Patch) {
        snapshot.assign(bytes.begin(), bytes.end());
        return true;
    }
    ByteReader runs(bytes);
    std::size_t position = 0;
    while (runs.HasMore()) {
        position += runs.Varint();
        const ByteSpan run = runs.Block();
        if (position + run.size() > snapshot.size()) {
            return false;
        }
        std::ranges::copy(run, snapshot.begin() + static_cast<std::ptrdiff_t>(position));
        position += run.size();
    }
    return runs.IsOk();
}

// Ids must rise from call to call, since the reader refuses a distance of zero: 8 after 5 is
// written as 3.
void StreamChangeWriter::Add(int viewId, ByteSpan before, ByteSpan after) {
    writer.Varint(static_cast<std::uint32_t>(viewId - lastViewId));
    lastViewId = viewId;
    if (after.empty()) {
        writer.Byte(static_cast<std::uint8_t>(StreamChange::Kind::End));
    } else if (after.size() != before.size()) {
        writer.Byte(static_cast<std::uint8_t>(StreamChange::Kind::Whole));
        writer.Block(after);
    } else {
        writer.Byte(static_cast<std::uint8_t>(StreamChange::Kind::Patch));
        const std::size_t start = writer.BeginBlock();
        WriteRuns(before, after);
        writer.EndBlock(start);
    }
}

// Both spans must be equally long. Differences at 0 and 3 share one run of four bytes; at 0 and 4
// they make two, the second with a skip of 3.
void StreamChangeWriter::WriteRuns(ByteSpan before, ByteSpan after) {
    std::size_t covered = 0;
    for (std::size_t first = 0; first < after.size(); ++first) {
        if (before[first] == after[first]) {
            continue;
        }
        std::size_t end = first + 1;
        for (std::size_t next = end; next < after.size() && next <= end + LongestGapInRun; ++next) {
            if (before[next] != after[next]) {
                end = next + 1;
            }
        }
        writer.Varint(static_cast<std::uint32_t>(first - covered));
        writer.Block(after.subspan(first, end - first));
        covered = end;
        // The loop's increment then passes over the byte at end, which is known to be equal.
        first = end;
    }
}

std::optional<StreamChange> StreamChangeReader::Next() {
    if (!reader.HasMore()) {
        return std::nullopt;
    }
    // Added in 64 bits, so that a huge distance cannot overflow before the check against INT_MAX.
    const std::int64_t viewId = std::int64_t{lastViewId} + reader.Varint();
    const auto kind = static_cast<StreamChange::Kind>(reader.Byte());
    const ByteSpan bytes = kind == StreamChange::Kind::End ? ByteSpan() : reader.Block();
    if (!reader.IsOk() || viewId == lastViewId || viewId > INT_MAX || kind > StreamChange::Kind::End) {
        reader.Fail();
        return std::nullopt;
    }
    lastViewId = static_cast<int>(viewId);
    return StreamChange{lastViewId, kind, bytes};
}

// Does not look at the runs inside a patch; ApplyTo checks those.
bool AreStreamChanges(ByteSpan changes) {
    StreamChangeReader reader(changes);
    while (reader.Next()) {
    }
    return reader.IsComplete();
}

} // namespace Halvesk
