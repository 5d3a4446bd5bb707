#pragma once

#include "platform/scene/Component.h"
#include "platform/system/DateTime.h"

#include <functional>

namespace Halvesk {

class Http;

/// The web clock: the "date" header of any page of the configured server, so that everybody in a tournament agrees
/// on the time whatever their own clocks say. Without an answer it gives this machine's UTC time.
class GlobalTimeController : public Component {
public:
    using OnTimeReceived = std::function<void(DateTime)>;

    /// The first one created.
    static inline Ref<GlobalTimeController> instance;

    /// Calls back with the server's time; or with the local UTC time when no answer came; or not at all when the
    /// answer has no readable "date", or no instance is there.
    static void GetCurrentGlobalTimeAsync(OnTimeReceived onTimeReceived);

private:
    void Awake() override;

    Routine AskTheTime(OnTimeReceived onTimeReceived);
};

} // namespace Halvesk
