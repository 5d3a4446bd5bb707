#pragma once

#include "platform/network/protocol/Properties.h"
#include "platform/scene/Ref.h"

namespace Halvesk {

/// A player of the current room. The local one exists for the whole process and keeps its nickname and properties
/// between rooms. One who has left stays readable until the next room is entered. Compare players by their Refs.
class NetworkPlayer : public Referable {
public:
    static constexpr int NoActor = -1;

    /// Counts from 1 in order of arrival and is never reused in a room. NoActor for the local player outside one.
    int ActorNumber() const { return actorNumber; }
    bool IsLocal() const;
    bool IsMaster() const;
    bool HasLeft() const { return hasLeft; }

    const std::string& Nickname() const { return nickname; }

    const Properties& CustomProperties() const { return properties; }
    /// Nothing if the key is absent or holds another type.
    template <class T>
    std::optional<T> Property(std::string_view key) const {
        return properties.Get<T>(key);
    }

    /// The local player's change at once, in a room or not. Only the master may write another player's, which change
    /// when the server's echo arrives.
    bool SetProperties(const Properties& changes);
    template <class T>
    bool SetProperty(std::string_view key, const T& value) {
        return SetProperties(Properties().Set(key, value));
    }

    /// Such as "#2 Robin".
    std::string Describe() const override;

private:
    friend class Roster;
    friend class Session;

    int actorNumber = NoActor;
    std::string nickname;
    Properties properties;
    bool hasLeft = false;
};

} // namespace Halvesk
