#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Fonts.h"

namespace Halvesk {

/// Gives the texts below its object a typeface that suits Chinese and Korean. Nothing changes it back.
class FontChanger : public Component {
public:
    Typeface usedFont = Typeface::Body;

    void ChangeFont();

private:
    void Start() override;
};

/// Makes sure that a language row offers all three languages.
class LanguageToggleContentSwitcher : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> koreanToggle;
    Ref<SceneObject> chineseToggle;

private:
    void Awake() override;
};

} // namespace Halvesk
