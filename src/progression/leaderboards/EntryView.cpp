/*
 * Fills one row of a leaderboard, or blanks it with dashes. Both ways go through Paint, so a
 * reused row loses the highlight of the local player it showed before.
 */
#include "progression/leaderboards/EntryView.h"

#include "platform/widgets/Markup.h"
#include "platform/widgets/Text.h"

namespace Halvesk {

void EntryView::UpdateEntryView(const std::string& name, int rank, std::int64_t score, bool isLocalPlayer) {
    Paint(isLocalPlayer ? HighlightColor : NormalColor);
    Rank->text = std::to_string(rank);
    // Escaped so that markup in a player's name appears as plain characters and cannot restyle the
    // row.
    Name->text = EscapeMarkup(name);
    Score->text = std::to_string(score);
}

void EntryView::UpdateEntryView(const std::string& name, int rank, std::int64_t score, int wave, bool isLocalPlayer) {
    UpdateEntryView(name, rank, score, isLocalPlayer);
    // The wave's label may be absent, unlike the other three, and Paint leaves it out, so it is
    // colored here.
    if (Wave) {
        Wave->color = isLocalPlayer ? HighlightColor : NormalColor;
        Wave->text = std::to_string(wave);
    }
}

void EntryView::ClearEntryView() {
    Paint(NormalColor);
    for (Text* text : {Rank.Get(), Name.Get(), Score.Get()}) {
        text->text = "-";
    }
}

void EntryView::Paint(const Color& color) {
    for (Text* text : {Rank.Get(), Name.Get(), Score.Get()}) {
        text->color = color;
    }
}

} // namespace Halvesk
