#pragma once

#include "platform/network/protocol/Bytes.h"

#include <optional>

namespace Halvesk {

/// How one view's snapshot (the bytes that its observed components wrote) differs from the last one sent. Numbers keep
/// their size on the wire, so a changed value is a few changed bytes in the same place.
struct StreamChange {
    enum class Kind : std::uint8_t {
        /// `bytes` is the new snapshot.
        Whole,
        /// `bytes` is a list of runs: how many bytes to skip, then a block that replaces as many.
        Patch,
        /// The sender no longer streams this view.
        End
    };

    int viewId = 0;
    Kind kind = Kind::Whole;
    ByteSpan bytes;

    /// Brings a copy of the last snapshot up to date. False if a patch does not fit it.
    bool ApplyTo(Bytes& snapshot) const;
};

/// Writes the changes of one send tick, in ascending order of view id.
class StreamChangeWriter {
public:
    explicit StreamChangeWriter(Bytes& changes) : writer(changes) {}

    /// An empty snapshot stands for a view that is not streamed. The two must differ.
    void Add(int viewId, ByteSpan before, ByteSpan after);

private:
    void WriteRuns(ByteSpan before, ByteSpan after);

    ByteWriter writer;
    int lastViewId = 0;
};

class StreamChangeReader {
public:
    explicit StreamChangeReader(ByteSpan changes) : reader(changes) {}

    /// Nothing at the end, or where the bytes are malformed.
    std::optional<StreamChange> Next();
    bool IsComplete() const { return reader.IsComplete(); }

private:
    ByteReader reader;
    int lastViewId = 0;
};

bool AreStreamChanges(ByteSpan changes);

} // namespace Halvesk
