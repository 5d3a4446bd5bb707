#pragma once

#include "platform/scene/Component.h"
#include "ui/localization/Caption.h"
#include "ui/localization/ILocalizable.h"

#include <vector>

namespace Halvesk {

class Text;

/// Writes the fixed captions of one window or panel into its texts. Which text says what is bound where the window
/// is built, so the classes of Localizers.h only have to name it.
class Localizer : public Component, public ILocalizable {
public:
    /// The text takes the caption at once, and again at every language change.
    void Bind(Text& text, Caption caption);
    void Localize() override;

private:
    struct Binding {
        Ref<Text> text;
        Caption caption;
    };

    std::vector<Binding> bindings;
};

} // namespace Halvesk
