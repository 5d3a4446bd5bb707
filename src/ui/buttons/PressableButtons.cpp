/*
 * Lists what can be pressed by walking the colliders of the scenes, keeping those that pass
 * CanBePressed and pairing each with its object's name and caption.
 */
#include "ui/buttons/PressableButtons.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "ui/buttons/VrButton.h"
#include "ui/menu/MenuTeleporter.h"

namespace Halvesk {

namespace {

bool CanBePressed(const Collider& collider) {
    if (!collider.IsActiveAndEnabled()) {
        return false;
    }
    // An entry scrolled out of its list's view is still active, so its position has to be tested.
    const Ref<ScrollView> list = collider.Object().GetInParents<ScrollView>();
    if (list && !list->Shows(collider.Object().Position())) {
        return false;
    }
    const Ref<VrButton> button = collider.Get<VrButton>();
    // A VrButton decides alone: if its interaction is off, a MenuTeleporter on the same object
    // does not count.
    return button ? button->interactionEnabled : collider.Get<MenuTeleporter>() != nullptr;
}

std::string CaptionOf(const SceneObject& button) {
    for (const Ref<Text>& text : button.GetAllInChildren<Text>()) {
        if (text->IsEnabled() && !text->text.empty()) {
            return text->PlainText();
        }
    }
    return {};
}

} // namespace

std::vector<PressableButton> PressableButtons() {
    std::vector<PressableButton> buttons;
    for (const Ref<Collider>& collider : Scenes::FindAll<Collider>()) {
        if (CanBePressed(*collider)) {
            buttons.push_back({collider->Object().name, CaptionOf(collider->Object()), collider});
        }
    }
    return buttons;
}

} // namespace Halvesk
