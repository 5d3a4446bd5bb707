/*
 * Supplies the parts that the windows are put together from: canvases, framed boards, titles,
 * labels, plates, icons and bars. A board or window is a scaled canvas that gets its Localizer
 * first and then its frame and title, and the caller receives the area left inside the padding.
 * Each widget is a child object placed at its area's centre with its area's size, and comes back
 * by reference for further settings. Labels look up through their parents for the Localizer that
 * keeps their text in the current language.
 */
#include "content/windows/WindowKit.h"

#include "content/models/MeshBuilder.h"
#include "content/models/ui/BoardModel.h"
#include "foundation/layers/LayerType.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/widgets/Canvas.h"
#include "ui/windows/WindowsTransitionController.h"

namespace Halvesk {

namespace {

/// Between the parchment's edge and what is on it.
constexpr float SheetPadding = 36;
constexpr float BannerHeight = 88;
/// The banner lies across the frame, and reaches this far into the room below the padding.
constexpr float BannerIntrusion = 24;

template <class Kind>
Kind& AddWidget(const Area& area, std::string name) {
    Kind& widget = area.Object().AddChild(std::move(name), area.Center()).Add<Kind>();
    widget.size = area.Size();
    return widget;
}

// Takes the area by value and returns what is left for content: a board of 1000 by 600 leaves 928
// by 528 inside the padding, less the title's strip at the top if there is one.
Area FurnishBoard(Area board, const Caption& title) {
    AddModel(board.Object(), "Board", BoardMesh(board.Size())).castsShadows = false;
    AddPlate(board, Palette::Parchment, 8).bottomShade = 0.9f;
    AddPlate(board.Inset(10), Kit::FadedInk.WithAlpha(0.45f), 4).frameWidth = 3;
    board = board.Inset(SheetPadding);
    // With a blank title there is no banner, and no height is taken for it.
    if (!title.IsBlank()) {
        AddTitle(board, title);
    }
    return board;
}

} // namespace

Area AddCanvas(SceneObject& parent, std::string name, const Vector2& size) {
    SceneObject& canvas = parent.AddChild(std::move(name));
    canvas.SetLayer(LayerType::ui);
    // The scale sits on the canvas, so sizes below it are given in the kit's units.
    canvas.SetLocalScale(Kit::Scale);
    canvas.Add<Canvas>();
    return {canvas, size};
}

Area AddBoard(SceneObject& parent, std::string name, const Vector2& size, const Caption& title) {
    return AddBoard(parent, std::move(name), size, title,
                    [](SceneObject& board) -> Localizer& { return board.Add<Localizer>(); });
}

Area AddBoard(SceneObject& parent, std::string name, const Vector2& size, const Caption& title,
              Localizer& (*addLocalizer)(SceneObject&)) {
    const Area board = AddCanvas(parent, std::move(name), size);
    // Has to come before the title: AddLabel binds to the nearest Localizer above, and would add
    // another if it found none.
    addLocalizer(board.Object());
    return FurnishBoard(board, title);
}

Area AddWindow(SceneObject& parent, std::string name, const Vector2& size, const Caption& title,
               Localizer& (*addLocalizer)(SceneObject&)) {
    const Area window = AddCanvas(parent, std::move(name), size);
    // Hidden before it is furnished, and handed back hidden.
    window.Object().SetActive(false);
    addLocalizer(window.Object());
    // The box is 20 deep and centred at a depth of 10, so it reaches from the canvas's plane to 20
    // along z. As a trigger it reports contact without blocking movement.
    window.Object().Add<Collider>(BoxShape{{size, 20}}, Vector3{0, 0, 10}).SetTrigger();
    return FurnishBoard(window, title);
}

// Shortens the caller's area by the strip that the banner covers.
Text& AddTitle(Area& board, const Caption& title) {
    const float width = std::min(board.Size().x - 60, 700.0f);
    const Area edge = board.CutTop(BannerIntrusion);
    // Centred on a strip 24 high, a banner of 88 would reach 32 past it both ways. Moved up by
    // those 32, it ends level with the strip and rises 64 above it, which is 28 beyond a board's
    // edge after the padding of 36.
    const Area banner = edge.Centered({width, BannerHeight}).Shifted({0, (BannerHeight - BannerIntrusion) / 2});
    // A negative inset enlarges: the dark plate shows as a rim of 4 around the red one.
    AddPlate(banner.Inset(-4), Palette::DarkLeather, 18);
    AddPlate(banner, Palette::Red.Shaded(0.85f), 14).bottomShade = 0.7f;
    AddPlate(banner.Inset(6), Palette::Gold, 10).frameWidth = 2.5f;
    return AddLabel(banner.Inset(28, 10), title, {.size = 52, .color = Kit::Cream, .typeface = Typeface::Title});
}

void ListWindow(WindowsTransitionController& menu, WindowType type, const Area& window) {
    menu.windowsTransition.push_back({type, window.Object()});
}

Text& AddLabel(const Area& area, const Caption& caption, const LabelStyle& style) {
    Text& label = AddWidget<Text>(area, "Text");
    label.fontSize = style.size;
    label.align = style.align;
    label.color = style.color;
    label.typeface = style.typeface;
    // Wraps where two lines of this size fit: at size 30, an area 60 high wraps and one of 59
    // keeps to a single line.
    label.wraps = area.Size().y >= 2 * style.size;
    label.shrinksToFit = true;
    if (style.isOutlined) {
        auto& outline = label.Object().Add<WidgetOutline>();
        outline.color = Color::Hex(0x1E140C);
        outline.width = style.size / 12;
    }

    label.text = caption.Current();
    if (caption.FollowsLanguage()) {
        // A caption that stays the same in every language needs no Localizer. For the others, if
        // there is none above, one is added to the area's object and serves later labels there.
        const Ref<Localizer> nearest = area.Object().GetInParents<Localizer>();
        (nearest ? *nearest : area.Object().Add<Localizer>()).Bind(label, caption);
    }
    return label;
}

Text& AddHeading(const Area& area, const Caption& caption) {
    // A copy, as cutting the rule off the bottom changes the area. The text gets what is left
    // above the rule and its gap.
    Area rest = area;
    AddPlate(rest.CutBottom(3, 2), Kit::RedInk.WithAlpha(0.55f), 0);
    return AddLabel(rest, caption, {.align = TextAlign::Left, .color = Kit::RedInk, .typeface = Typeface::Title});
}

Image& AddPlate(const Area& area, const Color& color, float cornerRadius) {
    Image& plate = AddWidget<Image>(area, "Plate");
    plate.color = color;
    plate.cornerRadius = cornerRadius;
    return plate;
}

Image& AddPicture(const Area& area, Sprite sprite, const Color& tint) {
    Image& picture = AddWidget<Image>(area, "Image");
    picture.sprite = std::move(sprite);
    picture.color = tint;
    return picture;
}

Image& AddIcon(const Area& area, Sprite sprite, const Color& tint) {
    // A square on the shorter side keeps the icon's shape: an area of 60 by 40 gives one of 40 by
    // 40 in the middle.
    return AddPicture(area.Centered(Vector2{std::min(area.Size().x, area.Size().y)}), std::move(sprite), tint);
}

Slider& AddBar(const Area& area, const Color& color) {
    const Area bar = area.Group("Bar");
    // The rim and corners follow the height: a bar 40 high has corners of 10, and a fill inset by
    // 5 with corners of about 6.7.
    const float height = bar.Size().y;
    AddPlate(bar, Palette::DarkLeather, height / 4);
    auto& slider = bar.Object().Add<Slider>();
    slider.fill = AddPlate(bar.Inset(height / 8), color, height / 6);
    slider.fill->bottomShade = 0.7f;
    return slider;
}

} // namespace Halvesk
