#pragma once

#include "platform/network/NetworkRuntime.h"

#include <nlohmann/json_fwd.hpp>

#include <deque>
#include <string>
#include <vector>

namespace Halvesk {

/// Records what this client sends about networked objects while it exists, offline too.
class SentMessages {
public:
    struct Entry {
        SentMessage::Kind kind;
        int view;
        std::string name;
        std::string target;
        Bytes values;

        /// As a JSON list without spaces, such as `[3,true,"Robin",[0,1.5,0]]`. A player is its actor number.
        std::string ValuesAsJson() const;
    };

    SentMessages();
    SentMessages(const SentMessages&) = delete;
    SentMessages& operator=(const SentMessages&) = delete;
    ~SentMessages();

    /// Everything since the last take; of a very long stretch, the end.
    std::deque<Entry> Take();
    /// The same as a JSON list of `{kind, view, name, target, values}`.
    std::string TakeAsJson();
    /// The calls among them, each as `Name Target [values]`.
    std::vector<std::string> TakeCalls();

private:
    std::deque<Entry> entries;
};

/// Call arguments from a JSON list, as `sent` shows them: an integer goes as an int, another number as a float, a list
/// as an array, and `{"vector":[x,y,z]}`, `{"quaternion":[x,y,z,w]}` and `{"player":actor}` as those.
Bytes ValuesFromJson(const nlohmann::ordered_json& values);

/// A JSON object with the `name`, `isMaster`, `properties` and `players` of the current room; `name` is null outside
/// one.
std::string RoomAsJson();

} // namespace Halvesk
