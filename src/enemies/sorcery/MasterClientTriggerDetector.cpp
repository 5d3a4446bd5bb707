/*
 * Turns a projectile's first valid contact on the master into one event on every client.
 * TriggerEntered filters the contacts and sends the position by RPC, and the RPC moves the object
 * there before it raises ValidTriggerEntered, so listeners can read the burst's place from the
 * object.
 */
#include "enemies/sorcery/MasterClientTriggerDetector.h"

#include "foundation/layers/TagType.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Log.h"

#include <utility>

namespace Halvesk {

void MasterClientTriggerDetector::DeclareCalls(RemoteCalls<MasterClientTriggerDetector>& calls) {
    calls.Add<&MasterClientTriggerDetector::RpcOnTriggerDetect>("RpcOnTriggerDetect", From::Master);
}

bool MasterClientTriggerDetector::IsIgnored(const SceneObject& touched) const {
    const std::optional<TagType> tag = ParseEnum<TagType>(touched.tag);
    // With `ignoreTags` at 6, tags of value 2 and 4 are passed through and one of value 1 is
    // struck.
    return tag && (static_cast<int>(*tag) & ignoreTags) != 0;
}

void MasterClientTriggerDetector::TriggerEntered(Collider& other) {
    if (Network::IsMaster() && !hasTriggered && !IsIgnored(other.Object())) {
        Log::Info("{} bursts on {}", Object().name, other.Object().Path());
        Call<&MasterClientTriggerDetector::RpcOnTriggerDetect>(To::All, Object().Position());
    }
}

void MasterClientTriggerDetector::RpcOnTriggerDetect(Vector3 position) {
    // The flag is set here and not at the sending, so a second call may arrive; only the first
    // takes effect until Enabled clears the flag.
    if (std::exchange(hasTriggered, true)) {
        return;
    }
    Object().SetPosition(position);
    ValidTriggerEntered();
}

} // namespace Halvesk
