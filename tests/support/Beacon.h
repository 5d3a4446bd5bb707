/*
 * Gives tests a component whose network traffic they can inspect afterwards. Its state travels
 * through Exchange, which serves for writing and reading alike, while remote calls arrive in the
 * Rpc methods and leave their marks in signals, state or logPiles. DeclareCalls ties those methods
 * to the senders they accept, and the template at the end builds a small tree with two beacons.
 */
#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/scene/Template.h"

namespace Halvesk {

/// A networked component for testing the network client: it streams every kind of value and notes every call.
class Beacon : public NetworkedComponent {
public:
    enum class Flame { Out, Low, High };

    // A field added here travels only if Exchange gets a line for it too. The defaulted comparison
    // picks it up by itself; it compares heat exactly, without a tolerance.
    struct State {
        bool isLit = false;
        int logs = 0;
        float heat = 0;
        std::optional<std::string> keeper;
        Vector3 wind{};
        Quaternion tilt{};
        Ref<NetworkPlayer> lighter;
        std::vector<std::string> watchwords;
        Flame flame = Flame::Out;

        bool operator==(const State&) const = default;
    };

    State state;
    int timesRead = 0;
    /// The sender's actor number and the number that it sent.
    std::vector<std::pair<int, int>> signals;
    // Enabled looks at this, so it has to be set before that runs.
    bool signalsWhenEnabled = false;
    std::vector<std::vector<int>> logPiles;

    void RpcSignal(Sender sender, int number) { signals.emplace_back(sender.actorNumber, number); }
    // Records just as RpcSignal does; the difference lies in the sender that DeclareCalls names
    // for it.
    void RpcOwnersSignal(Sender sender, int number) { RpcSignal(sender, number); }
    void RpcMastersSignal(Sender sender, int number) { RpcSignal(sender, number); }
    void RpcSetWatchwords(std::vector<std::string> watchwords) { state.watchwords = std::move(watchwords); }
    void RpcSetLogPiles(std::vector<std::vector<int>> piles) { logPiles = std::move(piles); }
    void RpcPutOut() { Network::Destroy(Object()); }

    static void DeclareCalls(RemoteCalls<Beacon>& calls) {
        calls.Add<&Beacon::RpcSignal>("RpcSignal", From::Anyone);
        calls.Add<&Beacon::RpcOwnersSignal>("RpcOwnersSignal", From::Owner);
        calls.Add<&Beacon::RpcMastersSignal>("RpcMastersSignal", From::Master);
        calls.Add<&Beacon::RpcSetWatchwords>("RpcSetWatchwords", From::Anyone);
        calls.Add<&Beacon::RpcSetLogPiles>("RpcSetLogPiles", From::Anyone);
        calls.Add<&Beacon::RpcPutOut>("RpcPutOut", From::Anyone);
    }

    /// Gives the object a view and a beacon.
    static Beacon& AddTo(SceneObject& object) {
        object.Add<NetworkView>();
        return object.Add<Beacon>();
    }

private:
    // Without the ownership check, the copies on other clients would signal too.
    void Enabled() override {
        if (signalsWhenEnabled && IsMine()) {
            Call<&Beacon::RpcSignal>(To::All, 0);
        }
    }

    // Writer and reader run these same lines, so their order and types are the format: move or
    // drop one on one side alone, and the values after it are misread.
    void Exchange(Stream& stream) override {
        timesRead += stream.IsReading() ? 1 : 0;
        stream.Value(state.isLit);
        stream.Value(state.logs);
        stream.Value(state.heat);
        stream.Value(state.keeper);
        stream.Value(state.wind);
        stream.Value(state.tilt);
        stream.Value(state.lighter);
        stream.Value(state.watchwords);
        stream.Value(state.flame);
    }
};

/// Two views: a beacon that signals as it appears, and a second one below it.
inline Template BeaconTowerTemplate() {
    static const Template tower("BeaconTower", [](SceneObject& root) {
        Beacon::AddTo(root).signalsWhenEnabled = true;
        // The flag stays false here, so only the root signals.
        Beacon::AddTo(root.AddChild("Top"));
    });
    return tower;
}

} // namespace Halvesk
