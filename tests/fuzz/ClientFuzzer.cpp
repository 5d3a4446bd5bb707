// A live client, in a room and a level, hears anything from its server while its game does ordinary things. No callback
// may be aborted.

#include "fuzz/FuzzInput.h"
#include "platform/network/NetworkRuntime.h"
#include "platform/network/TransformStream.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"
#include "platform/system/Log.h"
#include "support/Beacon.h"
#include "support/TemplatePool.h"

#include <cstdio>
#include <cstdlib>

using namespace Halvesk;

namespace {

// What the server has said but the client has not yet received. Several blocks may pile up between
// frames.
Bytes fromServer;

// Drops whatever the client sends and delivers the queued bytes in its place, staying open until
// the client closes it.
class ScriptedConnection : public Connection {
    void Send(ByteSpan, Delivery) override {}
    void Close() override { state = State::Closed; }

    State Receive(Bytes& reliable, Bytes& unreliable) override {
        // The copy has to come first, because the exchange on the next line empties the queue. The
        // client thus hears the same bytes on both channels.
        ByteWriter(unreliable).Raw(fromServer);
        ByteWriter(reliable).Raw(std::exchange(fromServer, {}));
        return state;
    }

    State state = State::Open;
};

// Incoming messages are dispatched before the phases run and outgoing ones sent after them, so the
// game can answer in the frame in which it hears something.
void StepFrame() {
    Time::BeginFrame(NetworkRuntime::SendInterval);
    Scenes::AdvanceLoading();
    NetworkRuntime::Dispatch();
    for (const Phase phase : {Phase::FixedUpdate, Phase::Update, Phase::LateUpdate, Phase::BeforeRender}) {
        Scheduler::Run(phase);
    }
    NetworkRuntime::Send();
    Scheduler::EndFrame();
}

// Delivers one well-formed message and steps a frame at once, so the set-up can go on from a
// client that has heard it.
void Hear(Wire::Message message) {
    Bytes packet;
    Wire::Append(packet, std::move(message));
    ByteWriter(fromServer).Block(packet);
    StepFrame();
}

void DoSomething(FuzzInput& input) {
    // These ids also occur in the sample messages of FuzzInput, so packets and actions meet on the
    // same objects. A view may be absent, which is why the uses below test for it.
    const Ref<NetworkView> view = Network::FindView(std::array{1, 10'001, 20'001}[input.Choose(3)]);
    switch (input.Choose(10)) {
    case 0: Network::Connect(); break;
    case 1: Network::Disconnect(); break;
    case 2: Network::JoinLobby(); break;
    case 3: Network::JoinRoom("A"); break;
    case 4: Network::LeaveRoom(); break;
    case 5: Network::LoadLevel("Hill"); break;
    case 6: Network::Instantiate("BeaconTower"); break;
    case 7: Network::Destroy(view ? &view->Object() : nullptr); break;
    default:
        if (view) {
            view->TransferOwnership(Network::Master());
            view->Call<&Beacon::RpcSignal>(To::Master, 1);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetSink([](LogLevel level, std::string_view text) {
        // A logged fault ends the process, which makes the fuzzer report the input as a crash.
        if (level == LogLevel::Fault) {
            std::fwrite(text.data(), 1, text.size(), stderr);
            std::abort();
        }
    });
    Scenes::Register("Hill", [](Scene& scene) {
        Beacon::AddTo(scene.Add("Beacon"));
        SceneObject& hand = scene.Add("Hand");
        hand.Add<NetworkView>();
        hand.Add<TransformStream>();
    });
    NetworkRuntime::SetConnector([](std::string_view) { return std::make_unique<ScriptedConnection>(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TemplatePool pool({BeaconTowerTemplate()});
    Network::Connect();
    Hear(Wire::Welcome());
    Network::JoinRoom("A");
    Hear(Wire::EnteredRoom{false, "A", {}, 2, 1, {{.actor = 1}}});
    Network::LoadLevel("Hill");
    StepFrame();

    for (FuzzInput input(data, size); input.HasMore();) {
        const std::size_t step = input.Choose(8);
        if (step == 0) {
            DoSomething(input);
        } else {
            ByteWriter(fromServer).Block(input.Packet());
        }
        // Only the odd steps run a frame. Packets from steps 2, 4 and 6 wait in the queue, so
        // several can arrive together, and an action, being step 0, can also fall between them.
        if (step % 2 == 1) {
            StepFrame();
        }
    }
    // Delivers what the last even steps left in the queue.
    StepFrame();

    // The queue, the scenes and the network are shared by all runs in the process. Leftovers would
    // make a result depend on earlier inputs, and a crash could not be repeated from its input
    // alone.
    fromServer.clear();
    Scenes::Clear();
    NetworkRuntime::Reset();
    return 0;
}
