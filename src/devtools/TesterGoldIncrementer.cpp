/*
 * Keeps the amount and its text in step by changing both in Show.
 */
#include "devtools/TesterGoldIncrementer.h"

#include "platform/widgets/Text.h"

#include <charconv>

namespace Halvesk {

void TesterGoldIncrementer::Start() {
    if (goldText) {
        const std::string& text = goldText->text;
        int gold = 0;
        // Reads leading digits only: "250 gold" gives 250, and text that starts with no number
        // leaves 0.
        std::from_chars(text.data(), text.data() + text.size(), gold);
        currentGold = gold;
    }
}

void TesterGoldIncrementer::Show(int gold) {
    currentGold = gold;
    if (goldText) {
        goldText->text = std::to_string(gold);
    }
}

} // namespace Halvesk
