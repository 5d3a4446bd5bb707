/*
 * Builds the parts of a window that the laser presses or scrolls: buttons, toggles, dropdowns and
 * scroll lists. AddBlankButton is the root of every button here: it joins the press event,
 * collider, sounds, golden frame and bounce. AddFacedButton lays a coloured face on that for
 * captioned and icon buttons, and AddToggle and AddDropdown build on the same results. A press
 * travels through the button's FireButtonEvent to whatever OnPress registered, and in a dropdown
 * from there to FitReach, which keeps the collider in step with the list.
 */
#include "content/sounds/ui/MenuSounds.h"
#include "content/windows/ButtonParts.h"
#include "content/windows/Icons.h"
#include "content/windows/WindowKit.h"
#include "foundation/layers/LayerType.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Dropdown.h"
#include "ui/buttons/ButtonListeners.h"
#include "ui/buttons/ButtonVisuals.h"
#include "ui/pointers/MoveScrollRect.h"

namespace Halvesk {

namespace {

/// A button's box stands out from the window's, and a list's lies between the two.
constexpr float ButtonDepth = 8;
constexpr float ListDepth = 4;

struct ButtonSounds {
    Ref<AudioSource> over;
    Ref<AudioSource> press;
};

/// All buttons share two sources that no scene holds, so a press is heard though it closes its own window.
const ButtonSounds& SharedButtonSounds() {
    // Testing one source is enough, since both sit on the same speaker and are made together. They
    // are made on first use, so some scene must be active by then.
    static ButtonSounds sounds;
    if (!sounds.over) {
        SceneObject& speaker = Scenes::Active().Add("Button sounds");
        Scenes::MakePersistent(speaker);
        sounds = {speaker.Add<AudioSource>(ButtonOverSound(), 0.1f),
                  speaker.Add<AudioSource>(ButtonPressSound(), 0.3f)};
        // The speaker is not placed near any button, so its position must have no part in how the
        // sounds are heard.
        sounds.over->spatialBlend = 0;
        sounds.press->spatialBlend = 0;
    }
    return sounds;
}

// Plain breaks out to the last return, which also gives a colour to a value outside the enum. The
// toggle's mark borrows the Primary colour from here.
Color FaceColor(ButtonLook look) {
    switch (look) {
    case ButtonLook::Primary: return Color::Hex(0x4A8A3E);
    case ButtonLook::Danger: return Color::Hex(0xA8402F);
    case ButtonLook::Plain: break;
    }
    return Color::Hex(0x92623A);
}

// The leather plate shows as a rim of 3 around the face, and the inner radius is 14 - 3 = 11, so
// that both corners share a centre.
Button AddFacedButton(const Area& area, std::string name, ButtonLook look) {
    Button button = AddBlankButton(area, std::move(name));
    AddPlate(button.face, Palette::DarkLeather, 14);
    button.background = AddPlate(button.face.Inset(3), FaceColor(look), 11);
    button.background->bottomShade = 0.72f;

    // AddBlankButton has just added these visuals, so they can be dereferenced untested. The
    // second frame is added after the face so that it is drawn over it, and starts clear like the
    // normal colour.
    auto& visuals = *button.object.Get<VrButtonOutlineChange>();
    visuals.rightBorderImage = AddPlate(button.face.Inset(3), Colors::Clear, 11);
    visuals.rightBorderImage->frameWidth = 4;
    return button;
}

} // namespace

// The box takes the group's size as it is at this call. Whoever wants another reach later must
// change the returned collider, as the dropdown does.
Collider& MakePressable(VrButton& button, const Area& group) {
    button.OverSound = SharedButtonSounds().over;
    button.ActionSound = SharedButtonSounds().press;
    group.Object().SetLayer(LayerType::ui);
    return group.Object().Add<Collider>(BoxShape{{group.Size(), ButtonDepth}}).SetTrigger();
}

Button AddBlankButton(const Area& area, std::string name) {
    const Area group = area.Group(std::move(name));
    SceneObject& object = group.Object();
    auto& button = object.Add<VrButton>();
    // The face is a child of its own, so that the bounce has something to move while the collider
    // stays still on the group.
    const Area face = group.Group("Face");

    auto& visuals = object.Add<VrButtonOutlineChange>();
    visuals.activeColor = Color::Hex(0xFFB62E);
    visuals.normalColor = Colors::Clear;
    // A negative inset grows the plate: the frame of a 340 by 84 button is 352 by 96, and its
    // width of 6 lies wholly outside the face.
    visuals.leftBorderImage = AddPlate(face.Inset(-6), Colors::Clear, 18);
    visuals.leftBorderImage->frameWidth = 6;
    button.vrButtonVisuals = visuals;

    auto& bounce = object.Add<ButtonPressBounce>();
    bounce.face = face.Object();
    button.FireButtonEvent.Add(&bounce, &ButtonPressBounce::Bounce);
    return {object, button, MakePressable(button, group), face, {}, {}};
}

Button AddButton(const Area& area, std::string name, const Caption& caption, ButtonLook look) {
    Button button = AddFacedButton(area, std::move(name), look);
    // A button 84 high gets text of 40.32, and from a height of 100 the limit of 48 holds. A line
    // of 1.5 times that is too low for two, so a long caption shrinks instead of wrapping.
    const float size = std::min(area.Size().y * 0.48f, Kit::LargeText);
    const Area line = button.face.Centered({area.Size().x - 28, size * 1.5f});
    button.label = AddLabel(line, caption, {.size = size, .color = Kit::Cream, .typeface = Typeface::Bold});
    return button;
}

Button AddIconButton(const Area& area, std::string name, Sprite icon, ButtonLook look) {
    const Button button = AddFacedButton(area, std::move(name), look);
    AddIcon(button.face.Inset(area.Size().y / 6), std::move(icon), Kit::Cream);
    return button;
}

DropdownButton AddDropdown(const Area& area, std::string name, std::vector<std::string> options) {
    // The caption is the chosen option's, which the dropdown writes.
    const Button shown = AddButton(area, name, {});
    auto& dropdown = shown.object.Add<Dropdown>();
    dropdown.captionText = shown.label;
    const auto count = static_cast<float>(options.size());
    const Vector2 row = area.Size();
    // The list's top meets the button's lower edge. With three options and rows of 60 its middle
    // is 120 below the button's and it is 180 high, so it runs from 30 to 210 below.
    const Area list = area.Shifted({0, -row.y * (count + 1) / 2}).Centered({row.x, row.y * count}).Group(name + "List");
    dropdown.list = list.Object();
    const std::vector<Area> places = list.Rows(static_cast<int>(options.size()), 0);
    // Thinner than the options, so that they stand in front of it.
    auto& reach = shown.object.Add<ButtonResizeController>();
    reach.ButtonCollider = shown.collider;
    reach.normalScale = {row, ButtonDepth};
    // The box stays centred on the button, so its height counts twice. With three options it is
    // nine rows high and reaches 4.5 rows down, one row past the list's end at 3.5. It is also one
    // row height wider on either side.
    reach.hugeScale = {row.x + 2 * row.y, row.y * (2 * count + 3), ButtonDepth / 2};
    const DropdownButton result{shown, dropdown, reach};

    for (std::size_t index = 0; index < options.size(); ++index) {
        // The lambda copies `result` and the index, since both locals are gone when the press
        // comes. FitReach follows SetValue because a choice closes the list.
        AddButton(places[index], name + std::to_string(index), options[index]).OnPress(dropdown, [result, index] {
            result.dropdown.SetValue(static_cast<int>(index));
            result.FitReach();
        });
    }
    // Moved last, because the loop above still reads the strings.
    dropdown.options = std::move(options);
    shown.OnPress(dropdown, [result] {
        result.dropdown.IsExpanded() ? result.dropdown.Hide() : result.dropdown.Show();
        result.FitReach();
    });
    return result;
}

void DropdownButton::FitReach() const {
    // ChangeScale takes no target state, so it is called just when the reach and the list
    // disagree. Calling FitReach twice in a row is harmless.
    if (reach.isScaleUp != dropdown.IsExpanded()) {
        reach.ChangeScale();
    }
}

std::vector<Area> CutButtonRow(Area& window, int count) {
    constexpr float ButtonWidth = 340;
    constexpr float ButtonGap = 28;
    const Area row = window.CutBottom(Kit::ButtonHeight, ButtonGap);
    // Two buttons need 2 * 368 - 28 = 708. Three need 1076, so in a row 840 wide they shrink to
    // about 261 each.
    const float width = static_cast<float>(count) * (ButtonWidth + ButtonGap) - ButtonGap;
    return row.Narrowed(std::min(width, row.Size().x)).Columns(count, ButtonGap);
}

ToggleButton AddToggle(const Area& area, std::string name, const Caption& caption, ToggleLook look) {
    Button button = AddBlankButton(area, std::move(name));
    button.object.Add<CanvasGroup>();

    // A row of the usual height of 60 gives a box of exactly 48. For a radio the radius is then
    // 24, a full circle, and the plates inside subtract their inset from it to stay round.
    const float side = std::min(area.Size().y - 12, 48.0f);
    const float radius = look == ToggleLook::Radio ? side / 2 : 8;
    Area rest = button.face.Inset(6, 0);
    // CutLeft takes the box out of `rest`, which leaves the remainder to the caption.
    const Area box = rest.CutLeft(side).Centered(Vector2{side});
    AddPlate(box, Palette::DarkWood, radius);
    button.background = AddPlate(box.Inset(4), Color::Hex(0xFFF8E4), radius - 4);
    button.label = AddLabel(rest, caption, {.align = TextAlign::Left});

    auto& toggle = button.object.Add<Toggle>();
    const Color markColor = FaceColor(ButtonLook::Primary).Shaded(0.85f);
    toggle.checkmark = look == ToggleLook::Radio ? AddPlate(box.Inset(11), markColor, radius - 11)
                                                 : AddIcon(box.Inset(3), Icons::Tick(), markColor);
    return {button, toggle};
}

Area AddScrollList(const Area& area, float contentHeight) {
    const Area view = area.Group("List");
    // This box catches the laser between the buttons of the list, so that a drag can start there
    // too.
    view.Object().Add<Collider>(BoxShape{{view.Size(), ListDepth}}).SetTrigger();
    auto& list = view.Object().Add<MoveScrollRect>();
    list.leftAxisInput = Input::Action(Hand::Left, Control::Stick);
    list.rightAxisInput = Input::Action(Hand::Right, Control::Stick);
    list.size = view.Size();
    list.content = view.Object().AddChild("Content");

    const Vector2 contentSize{view.Size().x, contentHeight};
    list.SetContentSize(contentSize);
    // An area is placed by its middle, so content 1000 high is shifted down by 500 and runs from
    // the content object's origin to 1000 below it.
    return Area(*list.content, contentSize).Shifted({0, -contentHeight / 2});
}

} // namespace Halvesk
