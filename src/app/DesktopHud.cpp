/*
 * Lays an aiming mark, a mouse hint and a legend of keys over the picture, each on a persistent
 * canvas of its own. The constructor builds the widgets once, and Show then adjusts them to the
 * bow, the mouse and the language in every frame. The legend is put together as one string and
 * compared with the last one shown, so ShowLegend writes and measures its columns only after a
 * change.
 */
#include "app/DesktopHud.h"

#include "platform/scene/Scenes.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/localization/ExtraText.h"

namespace Halvesk {
namespace {

constexpr Color MarkColor = Color::Hex(0xFFF3D2);
constexpr Color KeyColor = Color::Hex(0xF2C14E);
constexpr Color ShadeColor = Color::Hex(0x140C06, 0.55f);
/// The mark's dark edge, which keeps its light middle seen on snow and sky as on shade and bark.
constexpr Color MarkEdgeColor = Color::Hex(0x140C06, 0.85f);

// In the screen's units, of which the picture is 720 high.
constexpr float LegendTextSize = 13;
constexpr float LegendMargin = 9;
// Both are diameters: the plates get a corner radius of half their size, which makes them round.
constexpr float SlackRingSize = 44;
constexpr float DrawnRingSize = 16;

SceneObject& AddScreenCanvas(const char* name, const Vector2& anchor) {
    SceneObject& root = Scenes::Active().Add(name);
    Scenes::MakePersistent(root);
    root.Add<ScreenCanvas>().anchor = anchor;
    return root;
}

Image& AddHudPlate(SceneObject& object, float size, float cornerRadius, const Color& color) {
    auto& plate = object.Add<Image>();
    plate.size = {size, size};
    plate.cornerRadius = cornerRadius;
    plate.color = color;
    return plate;
}

// Both columns start at the same place; ShowLegend moves the second one once the width of the
// first is known.
Text& AddLegendColumn(SceneObject& legend, const char* name, const Color& color) {
    auto& column = legend.AddChild(name, {LegendMargin, LegendMargin, 0}).Add<Text>();
    column.pivot = {0, 0};
    column.fontSize = LegendTextSize;
    column.align = TextAlign::Left;
    column.verticalAlign = VerticalAlign::Bottom;
    column.color = color;
    return column;
}

} // namespace

DesktopHud::DesktopHud() {
    SceneObject& middle = AddScreenCanvas("AimingMark", {0.5f, 0.5f});
    // Each dark shape is added before the light one that belongs on it. The edge's frame of 4 is
    // the ring's 2 and 1 more on either side.
    drawRingEdge = AddHudPlate(middle.AddChild("DrawRingEdge"), SlackRingSize, SlackRingSize / 2, MarkEdgeColor);
    drawRingEdge->frameWidth = 4;
    drawRing = AddHudPlate(middle.AddChild("DrawRing"), SlackRingSize, SlackRingSize / 2, MarkColor);
    drawRing->frameWidth = 2;
    AddHudPlate(middle.AddChild("Rim"), 10, 5, MarkEdgeColor);
    AddHudPlate(middle.AddChild("Dot"), 6, 3, MarkColor);

    mouseHint = AddScreenCanvas("MouseHint", {0.5f, 0.06f}).AddChild("Text").Add<Text>();
    mouseHint->fontSize = 22;
    mouseHint->color = MarkColor;
    mouseHint->Object().Add<WidgetOutline>();

    SceneObject& legend = AddScreenCanvas("KeyLegend", {0, 0}).AddChild("Plate", {LegendMargin, LegendMargin, 0});
    // Has no size until ShowLegend has text to fit it to.
    legendPlate = AddHudPlate(legend, 0, 6, ShadeColor);
    legendPlate->pivot = {0, 0};
    keys = AddLegendColumn(legend, "Keys", KeyColor);
    meanings = AddLegendColumn(legend, "Meanings", MarkColor);
}

void DesktopHud::Show(float draw, std::span<const LegendLine> legend, bool isMouseCaptured) {
    // The ring closes in as the bow is drawn: 44 when slack, 30 at half draw, 16 at full.
    const float ringSize = Lerp(SlackRingSize, DrawnRingSize, draw);
    drawRing->size = {ringSize, ringSize};
    drawRing->cornerRadius = ringSize / 2;
    // A slack bow leaves the ring wholly transparent, with only the dot to be seen. The colour
    // changes at exactly 1, so a draw that stops just short of it keeps the ring light.
    drawRing->color = (draw == 1 ? KeyColor : MarkColor).WithAlpha(draw * 0.95f);
    // The edge is a little wider than the ring, on both sides of it.
    drawRingEdge->size = {ringSize + 2, ringSize + 2};
    drawRingEdge->cornerRadius = ringSize / 2 + 1;
    drawRingEdge->color = MarkEdgeColor.WithAlpha(MarkEdgeColor.a * draw);
    mouseHint->SetEnabled(!isMouseCaptured);
    if (const std::string& hint = ExtraText("lbClickToLook"); mouseHint->text != hint) {
        mouseHint->text = hint;
    }
    // Said again every frame, as the language may change at any time.
    std::string said;
    for (const LegendLine& line : legend) {
        said += said.empty() ? "" : "\n";
        // A named key is itself the name of a text to be translated; others are shown as they
        // stand.
        said += line.isNamed ? ExtraText(line.keys) : std::string(line.keys);
        said += '\t' + ExtraText(line.meaning);
    }
    // An empty legend at the start equals the empty string kept here, so the plate then stays
    // without a size.
    if (shownLegend != said) {
        shownLegend = std::move(said);
        ShowLegend();
    }
}

void DesktopHud::ShowLegend() {
    keys->text.clear();
    meanings->text.clear();
    // Takes apart what Show has joined, so no text of the legend may hold a line break or a tab of
    // its own.
    for (const std::string& line : Split(shownLegend, '\n')) {
        const std::vector<std::string> columns = Split(line, '\t');
        // Chosen before either column grows, and used for both, which keeps each meaning level
        // with its keys.
        const char* lineBreak = keys->text.empty() ? "" : "\n";
        keys->text += lineBreak + columns.front();
        meanings->text += lineBreak + columns.back();
    }
    // Measured after the texts are set. Keys 50 wide put the meanings at 68, which leaves a margin
    // of 9 between the columns; meanings 100 wide then make the plate 177 wide.
    const float meaningsLeft = keys->PreferredWidth() + 2 * LegendMargin;
    meanings->Object().SetLocalPosition({meaningsLeft, LegendMargin, 0});
    legendPlate->size = {meaningsLeft + meanings->PreferredWidth() + LegendMargin,
                         keys->PreferredHeight() + 2 * LegendMargin};
}

} // namespace Halvesk
