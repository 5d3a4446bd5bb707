/*
 * Packs glyph fields into one picture, on shelves filled from left to right, and remembers where
 * each lies. Find rasterizes a character on its first use and leaves the placing to Add, which
 * raises the revision. When the picture is full Add clears everything, so an entry from Find holds
 * only until then.
 */
#include "platform/widgets/GlyphAtlas.h"

namespace Halvesk {

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(Typeface face, char32_t character) {
    // A character needs at most 21 bits, so it fits above the face's 8: 0x41 with face 1 gives
    // 0x4101.
    const std::uint32_t key = character << 8 | static_cast<std::uint32_t>(face);
    if (const auto found = entries.find(key); found != entries.end()) {
        return found->second;
    }
    const Entry entry = Add(FontSource::current->Rasterize(face, character));
    // Stored only after Add, which may have cleared the entries.
    return entries[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphField& field) {
    // Small text samples a little outside its glyph.
    constexpr int Gap = 4;
    if (shelfEnd + field.width > Side) {
        shelfTop = static_cast<int>(rows.size() / Side);
        shelfEnd = 0;
    }
    if (shelfTop + field.height + Gap > Side) {
        entries.clear();
        rows.clear();
        shelfTop = shelfEnd = 0;
    }
    rows.resize(std::max(rows.size(), static_cast<std::size_t>(shelfTop + field.height + Gap) * Side));
    for (int y = 0; y < field.height; ++y) {
        std::copy_n(&field.distances[y * field.width], field.width, &rows[(shelfTop + y) * Side + shelfEnd]);
    }
    ++revision;

    const Vector2 size{field.width, field.height};
    const Vector2 bottomLeft{field.left, field.top - field.height};
    const Vector2 corner{std::exchange(shelfEnd, shelfEnd + field.width + Gap), shelfTop};
    const float em = GlyphField::PixelsPerEm;
    // Picture rows run downwards while shapes have Y up, so the bottom left corner takes the
    // larger row.
    return {{bottomLeft / em, (bottomLeft + size) / em},
            {(corner + Vector2{0, size.y}) / float{Side}, (corner + Vector2{size.x, 0}) / float{Side}}};
}

} // namespace Halvesk
