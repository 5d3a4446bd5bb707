#pragma once

#include "platform/rendering/Texture.h"

#include <filesystem>
#include <optional>

namespace Halvesk {

[[nodiscard]] bool WritePng(const Bitmap& picture, const std::filesystem::path& file);
/// For the game's own pictures. Nothing if the file is missing or damaged.
std::optional<Bitmap> ReadPng(const std::filesystem::path& file);

} // namespace Halvesk
