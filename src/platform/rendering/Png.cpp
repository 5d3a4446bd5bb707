/*
 * Converts between bitmaps and PNG files through stb, with pixels held as PackedColor.
 */
#include "platform/rendering/Png.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

namespace Halvesk {

bool WritePng(const Bitmap& picture, const std::filesystem::path& file) {
    // A stride of 0 means rows without gaps. stb returns 0 on failure, which becomes false.
    return stbi_write_png(file.c_str(), picture.width, picture.height, sizeof(PackedColor), picture.pixels.data(), 0);
}

std::optional<Bitmap> ReadPng(const std::filesystem::path& file) {
    Bitmap picture;
    // Asks for as many channels as PackedColor has bytes, whatever the file holds.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(file.c_str(), &picture.width, &picture.height, nullptr, sizeof(PackedColor)), stbi_image_free);
    if (!bytes) {
        return std::nullopt;
    }
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    std::memcpy(static_cast<void*>(picture.pixels.data()), bytes.get(), picture.pixels.size() * sizeof(PackedColor));
    return picture;
}

} // namespace Halvesk
