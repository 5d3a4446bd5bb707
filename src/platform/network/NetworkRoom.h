#pragma once

#include "platform/network/protocol/RoomInfo.h"
#include "platform/scene/Ref.h"

namespace Halvesk {

/// The room that this client is in, offline or not.
class NetworkRoom : public Referable {
public:
    NetworkRoom(std::string name, RoomOptions options) : name(std::move(name)), options(std::move(options)) {}

    const std::string& Name() const { return name; }
    int PlayerCount() const;

    // These three change at once.
    bool IsOpen() const { return options.isOpen; }
    void SetOpen(bool isOpen);
    bool IsVisible() const { return options.isVisible; }
    void SetVisible(bool isVisible);
    /// Zero means no limit.
    int MaxPlayers() const { return options.maxPlayers; }
    void SetMaxPlayers(std::uint8_t maxPlayers);

    const Properties& CustomProperties() const { return options.properties; }
    /// Nothing if the key is absent or holds another type.
    template <class T>
    std::optional<T> Property(std::string_view key) const {
        return options.properties.Get<T>(key);
    }

    /// Online they change when the server's echo arrives, so that everybody sees one order; offline, at once.
    bool SetProperties(const Properties& changes);
    template <class T>
    bool SetProperty(std::string_view key, const T& value) {
        return SetProperties(Properties().Set(key, value));
    }

private:
    friend class Session;

    std::string name;
    RoomOptions options;
};

} // namespace Halvesk
