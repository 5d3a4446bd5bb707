/*
 * Keeps the switched-on names in one set, shared by the whole program, and turns those listed in
 * KnownToShaders into a bit mask.
 */
#include "platform/rendering/ShaderKeywords.h"

#include "platform/system/GameState.h"

#include <array>
#include <set>
#include <string>

namespace Halvesk::ShaderKeywords {
namespace {

constexpr std::array<std::string_view, 1> KnownToShaders{DistortOff};

std::set<std::string, std::less<>> enabled;
const auto kept = GameState::Initial(enabled);

} // namespace

void Enable(std::string_view keyword) {
    enabled.emplace(keyword);
}

void Disable(std::string_view keyword) {
    // The key is a string_view, which erase takes directly only from C++23 on, so find comes
    // first; a name that is off is ignored.
    if (const auto found = enabled.find(keyword); found != enabled.end()) {
        enabled.erase(found);
    }
}

bool IsEnabled(std::string_view keyword) {
    return enabled.contains(keyword);
}

std::uint32_t ShaderBits() {
    std::uint32_t bits = 0;
    for (std::size_t bit = 0; bit < KnownToShaders.size(); ++bit) {
        bits |= IsEnabled(KnownToShaders[bit]) ? 1u << bit : 0u;
    }
    return bits;
}

} // namespace Halvesk::ShaderKeywords
