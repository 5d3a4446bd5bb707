/*
 * Sends the state of this client's views as differences and rebuilds that of the others. SendTick
 * compares each fresh snapshot with the copy in sent and writes only what changed. On the other
 * side HandleInRoom applies the changes to the sender's mirror, then reads the whole mirror into
 * the views. Both ends must start from nothing together, which a restart does; a tick made outside
 * a room is lost though sent has moved on, so Restart is needed before the next room.
 */
#include "platform/network/client/StreamExchange.h"

#include "platform/network/NetworkedComponent.h"
#include "platform/network/client/NetworkClient.h"
#include "platform/network/protocol/StreamChanges.h"
#include "platform/scene/Guarded.h"
#include "platform/system/Log.h"
#include "platform/system/TypeName.h"

namespace Halvesk {
namespace {

// Counting the overhead bounds the number of snapshots as well as their bytes: even empty ones
// reach 4 MiB after 43690 entries.
constexpr std::size_t LargestMirror = 4 << 20;
/// What a snapshot takes beside its bytes.
constexpr std::size_t SnapshotOverhead = 96;
constexpr double SecondsBetweenComplaints = 5;

} // namespace

void StreamExchange::SendTick() {
    const bool isRestart = std::exchange(mustRestart, false);
    if (isRestart) {
        sent.clear();
    }
    changes.clear();
    StreamChangeWriter writer(changes);
    auto last = sent.begin();
    // Ends the streams that the walk has passed without a match: views that are gone, belong to
    // someone else now, or have nothing to say.
    const auto endStreamsBelow = [&](int viewId) {
        for (; last != sent.end() && last->first < viewId; last = sent.erase(last)) {
            writer.Add(last->first, last->second, {});
        }
    };

    // The views and what was last sent are both in order of id, and are walked side by side.
    const std::vector<ObjectRegistry::Entry>& entries = client.objects.Entries();
    // Walks by index and copies the entry, because TakeSnapshot runs component code that could
    // change the list.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto [id, view] = entries[index];
        if (!view || !view->IsMine()) {
            continue;
        }
        TakeSnapshot(*view);
        if (snapshot.empty()) {
            continue;
        }
        endStreamsBelow(id);
        // With 3, 5 and 9 in sent and views 5 and 7 to write, view 5 ends stream 3 and is
        // compared, 7 is inserted before 9, and the call after the loop ends 9. A new entry is
        // empty, so it differs from the snapshot and goes out whole.
        last = sent.try_emplace(last, id);
        if (last->second != snapshot) {
            writer.Add(id, last->second, snapshot);
            last->second = snapshot;
            ShowToTap(*view);
        }
        ++last;
    }
    endStreamsBelow(std::numeric_limits<int>::max());
    // Goes out even without changes, because receivers read their mirrors into the views whenever
    // this message arrives.
    client.session.SendToRoom(Wire::Streams{.isRestart = isRestart, .changes = changes});
}

void StreamExchange::TakeSnapshot(NetworkView& view) {
    snapshot.clear();
    ByteWriter writer(snapshot);
    Stream stream(snapshot);
    std::size_t usedSize = 0;
    // Every component gets a block, as the reader matches blocks to components by position. Empty
    // blocks at the end are cut: sizes 0, 4 and 0 give six bytes, a zero, a four and the four
    // values. If all are empty, nothing remains.
    for (const Ref<NetworkedComponent>& component : view.Observed()) {
        const std::size_t start = writer.BeginBlock();
        if (component) {
            Guarded(component, [&] { component->Exchange(stream); });
        }
        if (snapshot.size() > start) {
            writer.EndBlock(start);
            usedSize = snapshot.size();
        }
    }
    snapshot.resize(usedSize);
}

void StreamExchange::ShowToTap(NetworkView& view) const {
    if (!client.tap) {
        return;
    }
    ByteReader blocks(snapshot);
    for (const NetworkedComponent* component : view.Observed()) {
        // The block is taken even when the component is missing, to stay in step. Past the cut
        // end, Block yields empty values.
        if (const ByteSpan values = blocks.Block(); component && !values.empty()) {
            client.tap({SentMessage::Kind::Stream, view.Id(), TypeName(typeid(*component)), "Others", values});
        }
    }
}

bool StreamExchange::HandleInRoom(const Wire::Streams& message) {
    const int actor = message.stamp.actor;
    if (message.isRestart && client.session.roster.Find(actor)) {
        mirrors[actor] = {};
    }
    const auto mirror = mirrors.find(actor);
    if (mirror == mirrors.end()) {
        return true; // It has not yet heard that this client has come.
    }
    if (!mirror->second.Apply(message.changes)) {
        // Later changes build on this mirror, so once one fails it is useless. Without it, that
        // sender's ticks are ignored until their next restart.
        mirrors.erase(mirror);
        return false;
    }
    // Checked only after Apply, since a skipped difference would spoil the mirror for all that
    // follow.
    if (isSkippingTicks) {
        return true;
    }
    ReadSnapshots(mirror->second.snapshots, message.stamp);
    return true;
}

void StreamExchange::ReadSnapshots(const Snapshots& snapshots, const Wire::Stamp& stamp) {
    const std::vector<ObjectRegistry::Entry>& entries = client.objects.Entries();
    for (auto next = snapshots.begin(); next != snapshots.end();) {
        const auto entry = std::ranges::lower_bound(entries, next->first, {}, &ObjectRegistry::Entry::id);
        if (entry == entries.end()) {
            return;
        }
        const auto [id, view] = *entry;
        if (id != next->first) {
            next = snapshots.lower_bound(id); // In one leap, however many views a hostile sender has made up.
            continue;
        }
        // A mirror may still hold views that have changed owner, so ownership is checked at each
        // reading.
        if (view && !view->IsMine() && ObjectRegistry::IsFromOwner(*view, stamp)) {
            ReadSnapshot(*view, next->second);
        }
        ++next;
    }
}

void StreamExchange::ReadSnapshot(NetworkView& view, ByteSpan bytes) {
    ByteReader blocks(bytes);
    // A reader may change the list, or destroy the object.
    for (std::size_t index = 0; index < view.Observed().size() && view.Id() != 0; ++index) {
        const Ref<NetworkedComponent> component = view.Observed()[index];
        const ByteSpan values = blocks.Block();
        if (!component || values.empty()) {
            continue;
        }
        Stream stream(values);
        Guarded(component, [&] { component->Exchange(stream); });
        // One time is shared by all views, so a mismatch that recurs each tick logs at most once
        // in five seconds.
        if (!stream.IsOk() && Time::PreciseUnscaled() >= nextComplaint) {
            nextComplaint = Time::PreciseUnscaled() + SecondsBetweenComplaints;
            Log::Warning("A stream does not fit its reader on {}", view.Object().Path());
        }
    }
}

bool StreamExchange::Mirror::Apply(ByteSpan changes) {
    StreamChangeReader reader(changes);
    while (const std::optional<StreamChange> change = reader.Next()) {
        const auto [entry, isNew] = snapshots.try_emplace(change->viewId);
        // Takes out the entry's old share, and the new one is added below: growing from 100 to 120
        // bytes subtracts 196 and adds 216. An End for an unknown view adds and erases an empty
        // entry, leaving size unchanged.
        size -= isNew ? 0 : entry->second.size() + SnapshotOverhead;
        if (change->kind == StreamChange::Kind::End) {
            snapshots.erase(entry);
            continue;
        }
        const bool fits = change->ApplyTo(entry->second);
        size += entry->second.size() + SnapshotOverhead;
        if (!fits || size > LargestMirror) {
            return false;
        }
    }
    return true;
}

} // namespace Halvesk
