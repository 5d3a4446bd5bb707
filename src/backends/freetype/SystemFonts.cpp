/*
 * Finds a font file for each typeface through fontconfig, and measures and draws single characters
 * with FreeType. Both Advance and Rasterize go through Load, which picks the typeface's font or
 * the fallback and leaves the glyph in that font's only slot. The next load into the same font
 * overwrites it, so results are taken out at once. Advances are cached, fields are not.
 */
#include "backends/freetype/SystemFonts.h"

#include "backends/freetype/DistanceField.h"
#include "platform/system/FatalError.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace Halvesk {
namespace {

// Indexed by Typeface, so the order must follow that enum, with the fallback last and as many
// entries as FontCount.
constexpr std::array FontPatterns{"DejaVu Sans,sans-serif", "DejaVu Sans,sans-serif:bold", "DejaVu Serif,serif:bold",
                                  "WenQuanYi Micro Hei,sans-serif:lang=zh-cn"};
constexpr std::size_t FallbackFont = FontPatterns.size() - 1;
/// FreeType counts in these parts of a pixel.
constexpr int Subpixels = 64;

// The index picks one face from a file that holds several.
struct FontFile {
    std::string path;
    int index = 0;
};

FontFile FindFontFile(const char* description) {
    // The library's default configuration is never freed.
    static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                              FcConfigDestroy);
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description)), FcPatternDestroy);
    // Fontconfig needs both substitutions before a match. It then offers the nearest font it has,
    // which may be of another family.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);

    FontFile file;
    if (FcChar8* path = nullptr; match && FcPatternGetString(match.get(), FC_FILE, 0, &path) == FcResultMatch) {
        // The text belongs to the match, so it is copied before that is freed. Without a match the
        // path stays empty, and opening it fails in Font.
        file.path = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    }
    return file;
}

} // namespace

SystemFonts::SystemFonts() {
    if (FT_Init_FreeType(&library) != 0) {
        throw FatalError("FreeType cannot start");
    }
    current = this;
}

SystemFonts::~SystemFonts() {
    current = nullptr;
    // This also closes every face that was opened from the library.
    FT_Done_FreeType(library);
}

float SystemFonts::Advance(Typeface face, char32_t character) {
    auto& known = advances[static_cast<std::size_t>(face)];
    if (const auto found = known.find(character); found != known.end()) {
        return found->second;
    }
    const auto advance = static_cast<float>(Load(face, character)->glyph->advance.x);
    // From 64ths of a pixel to a share of the em: an advance of half PixelsPerEm gives 0.5. It is
    // kept under the requested face even when the fallback supplied the glyph.
    return known[character] = advance / (Subpixels * GlyphField::PixelsPerEm);
}

GlyphField SystemFonts::Rasterize(Typeface face, char32_t character) {
    FT_Face font = Load(face, character);
    FT_GlyphSlot glyph = font->glyph;
    // The fallback comes in one weight, so it is thickened for the other typefaces, by 64 * 3 / 2
    // = 96 units or 1.5 pixels. Advance does not count this.
    if (font == fonts[FallbackFont] && face != Typeface::Body) {
        FT_Outline_Embolden(&glyph->outline, Subpixels * 3 / 2);
    }
    // A character without ink, such as a space, yields an empty field.
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0 || glyph->bitmap.rows == 0) {
        return {};
    }

    // FreeType's own distance fields take milliseconds each, and a window of Chinese needs dozens in one frame.
    const FT_Bitmap& bitmap = glyph->bitmap;
    GlyphField field = DistanceFieldOf({bitmap.buffer, static_cast<std::size_t>(bitmap.pitch) * bitmap.rows},
                                       static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.pitch);
    // The field has a margin of Reach on every side, so its corner lies that much further left
    // and, as top counts upwards, higher.
    field.left = glyph->bitmap_left - GlyphField::Reach;
    field.top = glyph->bitmap_top + GlyphField::Reach;
    return field;
}

FT_Face SystemFonts::Font(std::size_t index) {
    if (!fonts[index]) {
        const FontFile file = FindFontFile(FontPatterns[index]);
        if (FT_New_Face(library, file.path.c_str(), file.index, &fonts[index]) != 0) {
            throw FatalError(
                fmt::format("No font was found for \"{}\": install fonts-dejavu-core", FontPatterns[index]));
        }
        FT_Set_Pixel_Sizes(fonts[index], 0, GlyphField::PixelsPerEm);
    }
    return fonts[index];
}

FT_Face SystemFonts::Load(Typeface face, char32_t character) {
    FT_Face font = Font(static_cast<std::size_t>(face));
    // Index 0 is the font's sign for a missing character.
    if (FT_Get_Char_Index(font, character) == 0) {
        font = Font(FallbackFont);
    }
    // Without hinting the advance is not rounded to whole pixels. Embedded bitmaps are refused
    // because thickening needs an outline.
    FT_Load_Char(font, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    return font;
}

} // namespace Halvesk
