/*
 * Pairs texts with their captions, fills each text when it is bound, and writes the remaining ones
 * again on Localize.
 */
#include "ui/localization/Localizer.h"

#include "platform/widgets/Text.h"

namespace Halvesk {

void Localizer::Bind(Text& text, Caption caption) {
    // Has to come before the next line, which moves the caption away.
    text.text = caption.Current();
    bindings.push_back({text, std::move(caption)});
}

void Localizer::Localize() {
    // Drops empty references first, because the loop dereferences each one unchecked.
    std::erase_if(bindings, [](const Binding& binding) { return !binding.text; });
    for (const Binding& binding : bindings) {
        binding.text->text = binding.caption.Current();
    }
}

} // namespace Halvesk
