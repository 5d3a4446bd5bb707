#pragma once

#include <cstdint>
#include <string_view>

namespace Halvesk {

/// Switches that every shader sees, by name, for as long as they are on. Names that no shader knows may be switched
/// too; they change nothing that is drawn.
namespace ShaderKeywords {

/// Still water: no ripples bend its light.
inline constexpr std::string_view DistortOff = "DISTORT_OFF";

void Enable(std::string_view keyword);
void Disable(std::string_view keyword);
bool IsEnabled(std::string_view keyword);
/// The switches that shaders know, one bit each in the order of their names above: DistortOff is bit 0.
std::uint32_t ShaderBits();

} // namespace ShaderKeywords
} // namespace Halvesk
