/*
 * Installs the implementations that the platform's global interfaces call, and removes them in an
 * order that lets the game's objects go first. The options decide about the microphone, the server
 * and the store. The store gets functions instead of values for its server and region, so these
 * are looked up when they are called, not at launch.
 */
#include "app/Backends.h"

#include "app/RoomServers.h"
#include "backends/bullet/BulletPhysics.h"
#include "backends/curl/CurlWebClient.h"
#include "backends/enet/EnetConnection.h"
#include "backends/local_store/LocalStore.h"
#include "backends/opus/OpusVoiceCodec.h"
#include "platform/audio/Microphone.h"
#include "platform/network/Network.h"
#include "platform/network/NetworkRuntime.h"
#include "platform/network/ServerDirectory.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/system/FatalError.h"
#include "platform/web/Web.h"

namespace Halvesk {

Backends::Backends(const Options& options) : physics(std::make_unique<PhysicsWorld>(MakeBulletPhysics())) {
    // No path is no error; only a file that was named and cannot be fed stops the launch.
    if (!options.microphone.empty() && !Microphone::FeedFromFile(options.microphone)) {
        throw FatalError(options.microphone.string() + " is no 16-bit WAV file");
    }
    const std::optional<ServerAddress> onlyServer = ServerAddress::Parse(options.server);
    UseRoomServers(onlyServer, options.link);
    // Until the network reports a current region, the fixed one of its settings stands in.
    // Whatever follows a slash is cut off: "eu/x" gives "eu", and a name without a slash stays
    // whole.
    const auto region = [] {
        const std::string current = Network::CurrentRegion();
        const std::string& region = current.empty() ? Network::Settings().fixedRegion : current;
        return region.substr(0, region.find('/'));
    };
    // The functions in these settings hold copies, as they may be called when this constructor's
    // locals are gone.
    Store::Install(std::make_unique<LocalStore>(LocalStore::Settings{
        .folder = Folders::Current().saves / "store",
        .userName = options.name,
        .deepLink = options.launchLink,
        .groupId = options.launchGroup,
        .hasStoragePermission = options.hasStoragePermission,
        .failingCalls = options.failingStoreCalls,
        .boardServer = {.open = [onlyServer, region, link = options.link]() -> std::unique_ptr<Connection> {
                            // A server named in the options goes before that of the region; with
                            // neither, there is no connection.
                            const std::optional<ServerAddress> address =
                                onlyServer ? onlyServer : ServerOfRegion(region());
                            return address ? OpenEnetConnection(*address, link) : nullptr;
                        },
                        .applicationVersion = [] { return Network::Settings().applicationVersion; },
                        .region = region},
    }));
    VoiceCodec::Create = CreateOpusVoiceCodec;
    Web::Install(std::make_unique<CurlWebClient>());
}

Backends::~Backends() {
    // The scenes are cleared while the network, the store and the web client are still installed.
    // The physics world is a member, so it lasts until this body has ended.
    Scenes::Clear();
    NetworkRuntime::Reset();
    Store::Install(nullptr);
    Web::Install(nullptr);
}

} // namespace Halvesk
