#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Text;

/// Repeats texts that are written elsewhere on a line of their own, for a reader who is too far from the originals.
class TextRepeater : public Component {
public:
    // Set by the scene.
    /// Those whose objects are active are repeated, one after another.
    std::vector<Ref<Text>> originals;
    Ref<Text> copy;
    /// The copy shows while this is active, and always if it is absent.
    Ref<SceneObject> shownWhile;

private:
    void LateUpdate() override;
};

} // namespace Halvesk
