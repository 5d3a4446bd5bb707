#pragma once

#include "content/models/Palette.h"
#include "content/windows/Area.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "ui/buttons/VrButton.h"
#include "ui/localization/ExtraText.h"
#include "ui/localization/LocalizedStringsCore.h"
#include "ui/localization/LocalizedStringsQF.h"
#include "ui/localization/Localizers.h"
#include "ui/windows/WindowType.h"

namespace Halvesk {

// The kit from which every window is made: parchment on a wooden board.
//
//     Area window = AddWindow<AskForConfirmationLocalizer>(menu, "Quit", {900, 460}, &CoreTexts::btQuit);
//     auto& controller = window.Object().Add<ConfirmationQuitWindowController>();
//     const std::vector<Area> buttons = CutButtonRow(window, 2);
//     AddButton(buttons[0], "No", &CoreTexts::lbNo).OnPress(controller, &ConfirmationQuitWindowController::OnNo);
//     AddLabel(window, &CoreTexts::lbAreYouSureYouWantToQuit);
//     ListWindow(transitions, WindowType::ConfirmationQuit, window);

class WindowsTransitionController;

using CoreTexts = LocalizedStringsCore;
using GameTexts = LocalizedStringsQF;

namespace Kit {

/// World units to one canvas unit. From ReadingDistance, a window of up to 1500 by 950 is taken in at a glance.
inline constexpr float Scale = 0.005f;
/// From the player to a window, and from the floor to the window's middle, in world units.
inline constexpr float ReadingDistance = 5.4f;
inline constexpr float ReadingHeight = 3.3f;

inline constexpr float ButtonHeight = 84;
/// Of a toggle, a heading or a line of a list.
inline constexpr float RowHeight = 60;

inline constexpr float SmallText = 29;
inline constexpr float BodyText = 36;
inline constexpr float LargeText = 48;

// Colours that read well on parchment.
inline constexpr Color Ink = Color::Hex(0x3A2616);
inline constexpr Color FadedInk = Color::Hex(0x76593A);
inline constexpr Color RedInk = Color::Hex(0x9C2A20);
/// For a strip or card that stands out a little from the parchment.
inline constexpr Color Tint = Color::Hex(0x8A5F2A, 0.16f);
/// For text on wood, on a button or in the open air.
inline constexpr Color Cream = Color::Hex(0xFFF3D2);

} // namespace Kit

/// A board in the open, at `parent` and read from its -Z side. Returns the room on its parchment, whose Object() is the
/// board. The title, if any, is on a banner across the top edge and takes 40 of the height.
Area AddBoard(SceneObject& parent, std::string name, const Vector2& size, const Caption& title = {});
/// The same, with a localizer of that class for its captions.
Area AddBoard(SceneObject& parent, std::string name, const Vector2& size, const Caption& title,
              Localizer& (*addLocalizer)(SceneObject&));

template <class BoardLocalizer>
Area AddBoard(SceneObject& parent, std::string name, const Vector2& size, const Caption& title = {}) {
    const auto addLocalizer = [](SceneObject& board) -> Localizer& { return board.Add<BoardLocalizer>(); };
    return AddBoard(parent, std::move(name), size, title, addLocalizer);
}
/// Puts the banner on a board that was made without one, for a title that a controller writes.
Text& AddTitle(Area& board, const Caption& title);
/// A canvas of the same scale without any board, for texts and icons in the air.
Area AddCanvas(SceneObject& parent, std::string name, const Vector2& size);

/// A board that starts closed, stops the laser, and has a localizer of that class for its captions.
Area AddWindow(SceneObject& parent, std::string name, const Vector2& size, const Caption& title,
               Localizer& (*addLocalizer)(SceneObject&));

template <class WindowLocalizer = Localizer>
Area AddWindow(SceneObject& parent, std::string name, const Vector2& size, const Caption& title = {}) {
    const auto addLocalizer = [](SceneObject& window) -> Localizer& { return window.Add<WindowLocalizer>(); };
    return AddWindow(parent, std::move(name), size, title, addLocalizer);
}

/// Makes the window the one that a menu opens for that type.
void ListWindow(WindowsTransitionController& menu, WindowType type, const Area& window);

struct LabelStyle {
    float size = Kit::BodyText;
    TextAlign align = TextAlign::Center;
    Color color = Kit::Ink;
    Typeface typeface = Typeface::Body;
    /// A dark line around the letters, for text that is not on parchment.
    bool isOutlined = false;
};

/// Text that wraps if the area is high enough for two lines, and shrinks to fit. The nearest localizer above it keeps
/// the caption in the current language; leave the caption out for a text that a controller writes.
Text& AddLabel(const Area& area, const Caption& caption = {}, const LabelStyle& style = {});
/// A section's name, underlined.
Text& AddHeading(const Area& area, const Caption& caption);
/// A plain rounded rectangle behind what is added after it.
Image& AddPlate(const Area& area, const Color& color = Kit::Tint, float cornerRadius = 10);
/// Stretched over the area.
Image& AddPicture(const Area& area, Sprite sprite, const Color& tint = {});
/// As large a square as fits.
Image& AddIcon(const Area& area, Sprite sprite, const Color& tint = Kit::Ink);
/// A bar that fills from the left.
Slider& AddBar(const Area& area, const Color& color);

/// Something that the laser can press.
struct Button {
    SceneObject& object;
    VrButton& button;
    Collider& collider;
    /// For whatever the button shows.
    Area face;
    /// Of a button made with a caption.
    Ref<Text> label;
    Ref<Image> background;

    /// Takes a method of the owner or a lambda, which lasts as long as the owner.
    template <class Owner, class Action>
    Button OnPress(Owner& owner, Action action) const {
        button.FireButtonEvent.Add(&owner, std::move(action));
        return *this;
    }
};

/// Primary is for the one button that leads on, Danger for one that gives something up.
enum class ButtonLook { Plain, Primary, Danger };

Button AddButton(const Area& area, std::string name, const Caption& caption, ButtonLook look = ButtonLook::Plain);
Button AddIconButton(const Area& area, std::string name, Sprite icon, ButtonLook look = ButtonLook::Plain);
/// A button with sounds, a golden frame under the laser and a bounce when pressed, but nothing on its face: for cards.
Button AddBlankButton(const Area& area, std::string name);
/// Cuts a row off the bottom, and gives that many places for buttons, centred.
std::vector<Area> CutButtonRow(Area& window, int count);

enum class ToggleLook { Check, Radio };

/// A box and its caption, all of it a button. A press does not flip the toggle: give OnPress the operation that does.
struct ToggleButton : Button {
    Toggle& toggle;

    template <class Owner, class Action>
    ToggleButton OnPress(Owner& owner, Action action) const {
        Button::OnPress(owner, std::move(action));
        return *this;
    }
};

ToggleButton AddToggle(const Area& area, std::string name, const Caption& caption, ToggleLook look = ToggleLook::Check);

class Dropdown;

class ButtonResizeController;

/// A button that shows the chosen option, with a list of buttons for all the options below it, which the button opens
/// and closes and a choice closes. While the list is open the button reaches all round it, so that a press beside the
/// options closes it rather than going through to what lies behind.
struct DropdownButton {
    Button button;
    Dropdown& dropdown;
    ButtonResizeController& reach;

    /// For anything else that opens or closes the list: call it after.
    void FitReach() const;
};
DropdownButton AddDropdown(const Area& area, std::string name, std::vector<std::string> options);

/// A view that scrolls, by stick or by dragging, over content of that height. Returns the content.
Area AddScrollList(const Area& area, float contentHeight);

} // namespace Halvesk
