/*
 * Builds a wheel of round images on a scaled-down canvas: a backing disc and four slots around its
 * middle, which the returned component holds. Each slot layers a dark disc, a gold cooldown ring
 * and an icon. The discs start disabled, so nothing shows until they are switched on.
 */
#include "content/templates/archery/SpellWheel.h"

#include "archery/slots/SpellInGameSlot.h"
#include "content/models/Palette.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"

namespace Halvesk {
namespace {

Image& AddDisc(SceneObject& object, float diameter, const Color& color) {
    auto& disc = object.Add<Image>();
    disc.size = {diameter, diameter};
    disc.cornerRadius = diameter / 2;
    disc.color = color;
    disc.SetEnabled(false);
    return disc;
}

SpellInGameSlot& AddWheelSlot(SceneObject& wheel, SlotPostion position, const Vector3& direction) {
    constexpr float distance = 82;
    SceneObject& object = wheel.AddChild("SpellSlot", direction * distance);
    AddDisc(object, 108, Palette::Charcoal.WithAlpha(0.9f));

    auto& slot = object.Add<SpellInGameSlot>();
    slot.position = position;
    slot.cooldownImage = AddDisc(object.AddChild("Cooldown"), 108, Palette::Gold);
    // The ring just fits round the icon: (108 - 90) / 2 = 9.
    slot.cooldownImage->frameWidth = 9;
    slot.cooldownImage->fillMethod = FillMethod::Radial;
    slot.spellImage = AddDisc(object.AddChild("Icon"), 90, Colors::White);
    return slot;
}

} // namespace

SpellsGUI& AddSpellWheel(SceneObject& parent, const Vector3& position) {
    SceneObject& wheel = parent.AddChild("SpellWheel", position);
    // Canvas units shrink to scene units: the 290 disc is about 0.52 across. A slot reaches 82 +
    // 54 = 136 from the middle, inside the disc's 145.
    wheel.SetLocalScale(0.0018f);
    wheel.Add<Canvas>();

    auto& gui = wheel.Add<SpellsGUI>();
    gui.backgroundImage = AddDisc(wheel, 290, Palette::DarkWood.WithAlpha(0.6f));
    gui.spellSlots = {
        AddWheelSlot(wheel, SlotPostion::Left, Axis::Left), AddWheelSlot(wheel, SlotPostion::Right, Axis::Right),
        AddWheelSlot(wheel, SlotPostion::Top, Axis::Up), AddWheelSlot(wheel, SlotPostion::Bottom, Axis::Down)};
    return gui;
}

} // namespace Halvesk
