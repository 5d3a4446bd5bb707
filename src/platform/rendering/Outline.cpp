#include "platform/rendering/Outline.h"

#include "platform/rendering/DrawList.h"
#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

void Outline::Enabled() {
    Drawable::Enabled();
    renderers = Object().GetAllInChildren<MeshRenderer>(Inactive::Include);
}

// The backs of shifted copies peep out all round the model, and need no smooth normals to do so.
void Outline::Draw(DrawList& list) const {
    constexpr int Copies = 6;
    const Material line{.color = CurrentColor(), .shading = Shading::Silhouette, .faces = Faces::Back};
    for (const MeshRenderer* renderer : renderers) {
        if (!renderer || !renderer->IsActiveAndEnabled()) {
            continue;
        }
        const Quaternion sight = LookRotation(renderer->Object().Position() - list.Viewpoint().position);
        for (int copy = 0; copy < Copies; ++copy) {
            const float angle = 2 * Pi * static_cast<float>(copy) / Copies;
            renderer->DrawAs(list, line, sight * Vector3{std::cos(angle), std::sin(angle), 1} * width);
        }
    }
}

} // namespace Halvesk
