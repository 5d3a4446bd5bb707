#pragma once

#include "platform/widgets/Fonts.h"

#include <array>
#include <memory>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Halvesk {

/// The system's fonts, found through fontconfig and read by FreeType. It is the current font source while it
/// exists, and opens a font when that is first needed.
class SystemFonts final : public FontSource {
public:
    SystemFonts();
    SystemFonts(const SystemFonts&) = delete;
    SystemFonts& operator=(const SystemFonts&) = delete;
    ~SystemFonts() override;

    float Advance(Typeface face, char32_t character) override;
    GlyphField Rasterize(Typeface face, char32_t character) override;

private:
    /// One for each Typeface, then the fallback.
    static constexpr std::size_t FontCount = 4;

    FT_FaceRec_* Font(std::size_t index);
    /// Loads the character's outline from the font that has it, and returns that font.
    FT_FaceRec_* Load(Typeface face, char32_t character);

    FT_LibraryRec_* library = nullptr;
    std::array<FT_FaceRec_*, FontCount> fonts{};
    std::array<std::unordered_map<char32_t, float>, FontCount> advances;
};

} // namespace Halvesk
