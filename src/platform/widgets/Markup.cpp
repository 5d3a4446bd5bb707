/*
 * Reads tagged text into characters that carry the colour, size and weight in force. ReadMarkup
 * does the walking for both ParseMarkup and WithoutMarkup: it offers what stands between "<" and
 * ">" to MarkupState, which keeps a stack for each kind of tag, and shows whatever is refused as
 * ordinary text. EscapeMarkup relies on that refusal, since its marker is no tag and the reader
 * shrinks it back to a single "<".
 */
#include "platform/widgets/Markup.h"

#include "platform/rendering/Texture.h"
#include "platform/system/Strings.h"

#include <fmt/core.h>

#include <charconv>

namespace Halvesk {
namespace {

/// Stands for a "<" that starts no tag.
constexpr std::string_view EscapedBracket = "<lt>";
constexpr float LargestMarkedSize = 1000;

std::optional<Color> ParseMarkupColor(std::string_view text) {
    constexpr std::pair<std::string_view, std::uint32_t> Named[] = {
        {"red", 0xE03A2E},    {"green", 0x4CC24A}, {"blue", 0x4A7CF0},  {"yellow", 0xFFE040},
        {"orange", 0xFFA030}, {"grey", 0x808080},  {"white", 0xFFFFFF}, {"black", 0x000000}};
    for (const auto& [name, rgb] : Named) {
        if (text == name) {
            return Color::Hex(rgb);
        }
    }
    std::uint32_t value = 0;
    const char* const end = text.data() + text.size();
    // Only 6 or 8 digits pass, so the value can't overflow, and parsing must reach the end, so a
    // bad digit refuses the colour. "#FF800080" splits into 0xFF8000 and an alpha of 128 / 255.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        return std::nullopt;
    }
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

/// The values of the open tags of one kind. Those nested too deeply keep the last one that fits.
template <class Value>
class OpenTags {
public:
    bool Open(const std::optional<Value>& value) {
        // The depth goes on counting past the eight values, so that closing tags still pair up. A
        // ninth tag changes nothing but the depth, and its closing tag brings back 8.
        if (value && depth++ < values.size()) {
            values[depth - 1] = *value;
        }
        return value.has_value();
    }

    bool Close() {
        depth -= depth > 0 ? 1 : 0;
        // True even with nothing open, so a stray closing tag is swallowed and not shown.
        return true;
    }

    std::optional<Value> Innermost() const {
        return depth == 0 ? std::nullopt : std::optional(values[std::min(depth, values.size()) - 1]);
    }

private:
    std::array<Value, 8> values{};
    std::size_t depth = 0;
};

struct MarkupState {
    OpenTags<Color> colors;
    OpenTags<float> sizes;
    OpenTags<bool> bolds;

    /// False for what is no tag.
    bool Apply(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find('='));
        // "size=20" gives "20". The bound serves tags without "=", where the start would lie past
        // the end and substr would throw: "b" gives an empty value.
        const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        if (name == "color") {
            return colors.Open(ParseMarkupColor(value));
        }
        if (name == "size") {
            const std::optional<float> size = ParseFloat(value);
            // The range is tested before opening, so a refused size leaves the stack alone and its
            // tag is shown as text.
            return size && *size > 0 && *size <= LargestMarkedSize && sizes.Open(size);
        }
        return (tag == "b" && bolds.Open(true)) || (tag == "/b" && bolds.Close()) ||
               (tag == "/color" && colors.Close()) || (tag == "/size" && sizes.Close());
    }
};

/// Calls `take` with each character that is shown, and with its bytes.
template <class Take>
void ReadMarkup(std::string_view text, Take take) {
    MarkupState state;
    while (!text.empty()) {
        const std::size_t tagEnd = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        // In "1 < 2 > 0" the part " 2 " is refused, so the "<" is shown and reading goes on right
        // after it.
        if (tagEnd != std::string_view::npos && state.Apply(text.substr(1, tagEnd - 1))) {
            text.remove_prefix(tagEnd + 1);
            continue;
        }
        const std::string_view before = text;
        const char32_t character = TakeCharacter(text);
        // TakeCharacter has shortened the text, so the difference in length gives the character's
        // own bytes, two for an "é" in UTF-8.
        take(MarkedCharacter{character, state.colors.Innermost(), state.sizes.Innermost(),
                             state.bolds.Innermost().has_value()},
             before.substr(0, before.size() - text.size()));
        // The "<" has been taken already; this skips the rest of the marker, so that "a<lt>b"
        // reads as "a<b".
        if (before.starts_with(EscapedBracket)) {
            text = before.substr(EscapedBracket.size());
        }
    }
}

} // namespace

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char& byte : text) {
        escaped += byte == '<' ? EscapedBracket : std::string_view(&byte, 1);
    }
    return escaped;
}

std::string ToMarkup(const Color& color) {
    const PackedColor bytes = Packed(color);
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

std::string WithoutMarkup(std::string_view text) {
    std::string plain;
    ReadMarkup(text, [&](const MarkedCharacter&, std::string_view bytes) { plain += bytes; });
    return plain;
}

void ParseMarkup(std::string_view text, std::vector<MarkedCharacter>& characters) {
    characters.clear();
    ReadMarkup(text, [&](const MarkedCharacter& character, std::string_view) { characters.push_back(character); });
}

} // namespace Halvesk
