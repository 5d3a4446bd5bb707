/*
 * Reads the text files into one table per language and keeps each table for the rest of the run.
 * Of asks LoadedOnce, which calls a loader on a miss; the loader sets the origin and has Read
 * check and add the texts.
 */
#include "ui/localization/Translation.h"

#include "platform/storage/Data.h"
#include "platform/system/FatalError.h"

#include <array>
#include <set>

namespace Halvesk {

namespace {

/// The argument numbers that a pattern uses.
std::set<char> Placeholders(std::string_view text) {
    std::set<char> numbers;
    for (std::size_t brace = text.find('{'); brace != text.npos; brace = text.find('{', brace + 1)) {
        // "{0} of {1}, {0}" gives the set 0 and 1, so a translation may reorder or repeat its
        // arguments. A brace that ends the text is recorded as itself, which avoids reading past
        // the end.
        numbers.insert(brace + 1 < text.size() ? text[brace + 1] : '{');
    }
    return numbers;
}

TranslationCore LoadCoreTexts(Language language) {
    TranslationCore core;
    core.origin = "strings/core.json";
    core.Read(Data::Load(core.origin), language);
    return core;
}

Translation LoadGameTexts(Language language) {
    Translation game;
    game.origin = "strings/game.json";
    game.Read(Data::Load(game.origin), language);
    // The extra files share one table, so no two of them may use the same key, but a key of
    // game.json may occur here again.
    for (const std::string& file : Data::FilesIn("strings/extra")) {
        game.extra.Read(Data::Load(file), language);
    }
    return game;
}

// Every file holds every language, and reading one checks them all.
const DataCheck textsAreChecked([] {
    LoadCoreTexts(Language::en);
    LoadGameTexts(Language::en);
});

/// Loads each language on first use.
template <class Table>
const Table& LoadedOnce(Language language, Table (*load)(Language)) {
    // Each Table type gets its own map. Map entries don't move, so references handed out earlier
    // survive the loading of another language.
    static std::map<Language, Table> tables;
    if (!tables.contains(language)) {
        tables.emplace(language, load(language));
    }
    return tables.at(language);
}

} // namespace

void TextTable::Read(const Data& file, Language language) {
    for (const auto& [key, entry] : file.Fields()) {
        const std::set<char> placeholders = Placeholders(entry[EnumName(Language::en)].String());
        for (const Enumerator<Language>& each : Enumerators<Language>()) {
            const Data text = entry[each.name];
            if (text.String().empty()) {
                text.Fail("a text that is not empty");
            }
            if (Placeholders(text.String()) != placeholders) {
                text.Fail("the same placeholders as in English");
            }
        }
        // emplace leaves an existing text untouched and reports false, which is how a duplicate
        // key shows.
        if (!texts.emplace(key, entry[EnumName(language)].String()).second) {
            entry.Fail("a key that no other file uses");
        }
    }
}

const std::string& TextTable::operator[](std::string_view key) const {
    const auto found = texts.find(key);
    if (found == texts.end()) {
        throw FatalError("data/" + origin + ": " + std::string(key) + ": expected a text in every language");
    }
    return found->second;
}

const TranslationCore& TranslationCore::Of(Language language) {
    return LoadedOnce(language, LoadCoreTexts);
}

const Translation& Translation::Of(Language language) {
    return LoadedOnce(language, LoadGameTexts);
}

} // namespace Halvesk
