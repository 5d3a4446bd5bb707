/*
 * Builds one line from several source texts each frame and writes it to the copy, which is hidden
 * while shownWhile is set but inactive.
 */
#include "ui/match/TextRepeater.h"

#include "platform/widgets/Text.h"

namespace Halvesk {

void TextRepeater::LateUpdate() {
    const bool isShown = !shownWhile || shownWhile->IsActiveSelf();
    copy->Object().SetActive(isShown);
    if (!isShown) {
        return;
    }
    std::string repeated;
    for (const Ref<Text>& original : originals) {
        if (original->Object().IsActiveSelf() && !original->text.empty()) {
            // The space goes only before a text that follows another, so "A", an empty text and
            // "B" give "A B".
            repeated += (repeated.empty() ? "" : " ") + original->text;
        }
    }
    if (copy->text != repeated) {
        copy->text = std::move(repeated);
    }
}

} // namespace Halvesk
