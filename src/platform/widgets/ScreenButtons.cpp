/*
 * Buttons that exist only for as long as they are asked for. Each call to Button records one for
 * the coming picture and tells at once whether it was pressed. Before rendering, the view turns
 * the recorded list into the shown one and fits a growing pool of objects to it. Shown and IsUnder
 * read that list, so they don't know of buttons asked for since.
 */
#include "platform/widgets/ScreenButtons.h"

#include "platform/input/Keyboard.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

#include <vector>

namespace Halvesk {
namespace {

constexpr Color FaceColor = Color::Hex(0x2A2A2A, 0.85f);
constexpr Color EdgeColor = Color::Hex(0xD8D8D8, 0.9f);
constexpr Color LabelColor = Color::Hex(0xFFFFFF);
constexpr float LabelSize = 14;

/// Draws the buttons asked for in the frame, and keeps them as the frame's shown ones.
class ScreenButtonsView : public Component {
public:
    std::vector<ScreenButton> asked;
    std::vector<ScreenButton> shown;

private:
    void BeforeRender() override {
        // The swap reuses both lists' storage, and clearing the old one makes a button vanish
        // unless it is asked for again.
        std::swap(shown, asked);
        asked.clear();
        // Objects are added but not removed, and the spare ones are switched off below. The three
        // lists grow together, so one index fits them all.
        while (faces.size() < shown.size()) {
            SceneObject& face = Object().AddChild("Button");
            auto& image = face.Add<Image>();
            image.pivot = {0, 1};
            image.cornerRadius = 4;
            image.color = FaceColor;
            // The edge and label are children of the face, so they move and hide with it and are
            // drawn over it.
            auto& edge = face.AddChild("Edge").Add<Image>();
            edge.pivot = {0, 1};
            edge.cornerRadius = 4;
            edge.frameWidth = 1;
            edge.color = EdgeColor;
            auto& label = face.AddChild("Label").Add<Text>();
            label.fontSize = LabelSize;
            label.color = LabelColor;
            faces.push_back(image);
            edges.push_back(edge);
            labels.push_back(label);
        }
        for (std::size_t i = 0; i < faces.size(); ++i) {
            const bool isShown = i < shown.size();
            faces[i]->Object().SetActive(isShown);
            if (!isShown) {
                continue;
            }
            const ScreenButton& button = shown[i];
            // Button positions count down from the picture's top left, while the canvas has Y up:
            // (10, 20) becomes (10, -20).
            faces[i]->Object().SetLocalPosition({button.position.x, -button.position.y, 0});
            faces[i]->size = button.size;
            edges[i]->size = button.size;
            // The middle of the face: a button of 80 by 30 has its label at (40, -15).
            labels[i]->Object().SetLocalPosition({button.size.x / 2, -button.size.y / 2, 0});
            labels[i]->size = button.size;
            if (labels[i]->text != button.label) {
                labels[i]->text = button.label;
            }
        }
    }

    std::vector<Ref<Image>> faces;
    std::vector<Ref<Image>> edges;
    std::vector<Ref<Text>> labels;
};

Ref<ScreenButtonsView> view;

ScreenButtonsView& View() {
    if (!view) {
        SceneObject& root = Scenes::Active().Add("ScreenButtons");
        // Made on first use in whichever scene is active, so it has to be kept when that scene
        // goes.
        Scenes::MakePersistent(root);
        auto& canvas = root.Add<ScreenCanvas>();
        canvas.anchor = {0, 1};
        canvas.isOnTop = true;
        view = root.Add<ScreenButtonsView>();
    }
    return *view;
}

} // namespace

bool ScreenButton::Contains(const Vector2& point) const {
    // The right and bottom edges are left out, so buttons that touch don't share a point.
    return point.x >= position.x && point.y >= position.y && point.x < position.x + size.x &&
           point.y < position.y + size.y;
}

bool ScreenButtons::Button(const Vector2& position, const Vector2& size, std::string_view label) {
    // Recorded before the pointer is looked at, so the button is drawn whether it was pressed or
    // not. The reference holds because nothing is added to the list before the return.
    const ScreenButton& button = View().asked.emplace_back(std::string(label), position, size);
    const std::optional<Vector2> pointer = Keyboard::Pointer();
    return pointer && Keyboard::WentDown(Key::LeftButton) && button.Contains(*pointer);
}

std::span<const ScreenButton> ScreenButtons::Shown() {
    // Asking what is shown doesn't create the view.
    if (!view) {
        return {};
    }
    // The span looks into the view's own list and is good only until the next swap before
    // rendering.
    return view->shown;
}

bool ScreenButtons::IsUnder(const Vector2& point) {
    return std::ranges::any_of(Shown(), [&](const ScreenButton& button) { return button.Contains(point); });
}

} // namespace Halvesk
