/*
 * Turns the text of a server address into a host and port, or into nothing if it is malformed.
 */
#include "platform/network/protocol/Transport.h"

#include <charconv>

namespace Halvesk {

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    ServerAddress address{std::string(text.substr(0, colon))};
    if (colon != std::string_view::npos) {
        const char* end = text.data() + text.size();
        const std::from_chars_result result = std::from_chars(text.data() + colon + 1, end, address.port);
        // The number must fill the rest of the text and fit 16 bits, so "host:", "host:80x" and
        // "host:70000" fail.
        if (result.ec != std::errc() || result.ptr != end || address.port == 0) {
            return std::nullopt;
        }
    }
    return address.host.empty() ? std::nullopt : std::optional(address);
}

} // namespace Halvesk
