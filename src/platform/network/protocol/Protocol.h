#pragma once

#include <cstddef>
#include <cstdint>

/// The numbers that client and server agree on. docs/protocol.md explains them.
namespace Halvesk::Protocol {

constexpr int Version = 3;
constexpr std::uint16_t DefaultPort = 7415;

constexpr std::size_t MaxPacketSize = 1 << 20;
/// For names, nicknames, keys, versions and regions, in bytes.
constexpr std::size_t MaxNameSize = 255;
constexpr std::size_t MaxPropertyCount = 64;
/// For all the properties of one room or one player, as encoded.
constexpr std::size_t MaxPropertiesSize = 8 << 10;
constexpr std::size_t MaxVoiceFrameSize = 512;
/// Of the templates that a new room lets every player create objects of its own from.
constexpr std::size_t MaxPlayerTemplates = 256;

/// Of the rows that one request for scores may ask for and be given.
constexpr int MaxScoresAsked = 100;
/// A full board drops its lowest rows.
constexpr std::size_t MaxBoardRows = 10'000;
constexpr std::size_t MaxBoards = 1'000;

/// The owner of scene views and room objects: whoever is master speaks for it.
constexpr int RoomActor = 0;
constexpr int MaxActor = 100'000;

/// Actor N numbers the views it creates from N * ViewsPerActor + 1. Scenes use the range of the room.
constexpr int ViewsPerActor = 10'000;
constexpr int MaxViewsPerObject = 255;
/// Additive scenes number their views from here on.
constexpr int FirstAdditiveSceneView = 1 << 30;

constexpr bool IsSceneView(int viewId) {
    return viewId < ViewsPerActor || viewId >= FirstAdditiveSceneView;
}

/// Whether `count` ids from `firstViewId` on all lie in the actor's range.
constexpr bool AreViewsOf(int actor, int firstViewId, int count) {
    const int offset = firstViewId % ViewsPerActor;
    return actor != RoomActor && firstViewId / ViewsPerActor == actor && offset > 0 && count > 0 &&
           count <= MaxViewsPerObject && offset + count <= ViewsPerActor;
}

} // namespace Halvesk::Protocol
