#pragma once

#include <string>
#include <string_view>

namespace Halvesk {

/// Random 128-bit identifiers, written in their standard form: 36 characters, lower-case hexadecimal digits in groups
/// of 8, 4, 4, 4 and 12 joined by "-".
namespace Guid {

inline constexpr std::string_view Zero = "00000000-0000-0000-0000-000000000000";

/// A random one of version 4, from the system's generator whatever the game's seed.
std::string New();
/// Whether the text is in the standard form.
bool IsStandard(std::string_view text);

} // namespace Guid

} // namespace Halvesk
