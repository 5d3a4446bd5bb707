/*
 * Keeps the preferences in a map in memory and records changes in an append-only text journal.
 * Open replays the file into the map, writes it back compacted where needed, and only then opens
 * it for appending. From there the setters and Delete pass through AppendToJournal before they
 * change the map, while the getters read the map alone. With the journal closed, the same calls
 * work in memory only.
 */
#include "platform/storage/Preferences.h"

#include "platform/storage/Files.h"
#include "platform/system/FatalError.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

#include <algorithm>
#include <cmath>
#include <fstream>

// The journal has one line for each write: a kind ("int", "float", "text" or "gone"), the key and the value, with
// tabs between them. A later line replaces an earlier one. Opening rewrites it with one line for each key.
namespace Halvesk::Preferences {
namespace {

constexpr std::string_view JournalHeading = "quiverfall preferences 1\n";

Table values;
std::ofstream journal;

// Raw tabs and newlines would break a line into wrong fields or lines. The backslash is doubled so
// that Unescaped can tell a backslash followed by a "t" from an escaped tab.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        switch (byte) {
        case '\\': escaped += "\\\\"; break;
        case '\t': escaped += "\\t"; break;
        case '\n': escaped += "\\n"; break;
        default: escaped += byte;
        }
    }
    return escaped;
}

std::string Unescaped(std::string_view escaped) {
    std::string text;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        // The index moves past a backslash inside the condition, and only if there is one. A lone
        // backslash at the end takes it to the size, so neither branch runs and the backslash is
        // dropped.
        if (escaped[i] == '\\' && ++i < escaped.size()) {
            text += escaped[i] == 't' ? '\t' : (escaped[i] == 'n' ? '\n' : escaped[i]);
        } else if (i < escaped.size()) {
            text += escaped[i];
        }
    }
    return text;
}

std::string JournalLine(std::string_view key, const Value& value) {
    // Indexed by the variant's alternative, so the order must match that of Value, and the words
    // must match those that ReplayLine accepts.
    constexpr std::array kinds{"int", "float", "text"};
    const std::string text = std::visit([](const auto& held) { return ToText(held); }, value);
    return fmt::format("{}\t{}\t{}\n", kinds[value.index()], Escaped(key), Escaped(text));
}

bool ReplayLine(std::string_view line) {
    const std::vector<std::string> fields = Split(line, '\t');
    // Tabs within a key or text are escaped, so an intact line has exactly three fields. A "gone"
    // line has an empty third one.
    if (fields.size() != 3) {
        return false;
    }
    const std::string& kind = fields[0];
    const std::string key = Unescaped(fields[1]);
    // The kind decides, not the look of the value: a "text" line holding 12 parses as an integer,
    // yet falls through to the text branch. A float that is infinite or not a number counts as
    // damaged.
    if (const auto integer = ParseInt(fields[2]); integer && kind == "int") {
        values[key] = *integer;
    } else if (const auto number = ParseFloat(fields[2]); number && std::isfinite(*number) && kind == "float") {
        values[key] = *number;
    } else if (kind == "text") {
        values[key] = Unescaped(fields[2]);
    } else if (kind == "gone") {
        values.erase(key);
    } else {
        return false;
    }
    return true;
}

/// What a line that cannot be read held: the key it names, if it names one.
std::string DamagedLine(std::string_view line, std::size_t number) {
    // Two fields are enough to name the key, so a line that lost its value can still be reported
    // by name.
    const std::vector<std::string> fields = Split(line, '\t');
    return fields.size() >= 2 ? fmt::format("\"{}\" on line {}", Printable(Unescaped(fields[1])), number)
                              : fmt::format("line {}", number);
}

/// Replays every line that can be read, and describes those that cannot.
std::vector<std::string> Replay(std::string_view contents) {
    const bool hasHeading = contents.starts_with(JournalHeading);
    std::vector<std::string> lines = Split(hasHeading ? contents.substr(JournalHeading.size()) : contents, '\n');
    // A complete file ends in a newline, which leaves an empty last piece. With the heading, a
    // last piece that is not empty is an unfinished write and is dropped without a report; without
    // the heading, it is replayed like any other line.
    if (hasHeading || lines.back().empty()) {
        lines.pop_back(); // Nothing, or the start of a write that the end of the process cut short.
    }
    std::vector<std::string> damaged;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (!ReplayLine(lines[index])) {
            damaged.push_back(DamagedLine(lines[index], index + (hasHeading ? 2 : 1)));
        }
    }
    return damaged;
}

void LogDamage(const std::filesystem::path& file, const std::vector<std::string>& damaged) {
    // Limits the log for a badly damaged file: 13 damaged lines give ten warnings and one that
    // says 3 more.
    constexpr std::size_t mostNamed = 10;
    for (std::size_t index = 0; index < std::min(damaged.size(), mostNamed); ++index) {
        Log::Warning("{}: {} cannot be read and is left out", file.filename().string(), damaged[index]);
    }
    if (damaged.size() > mostNamed) {
        Log::Warning("{}: {} more lines cannot be read", file.filename().string(), damaged.size() - mostNamed);
    }
}

void AppendToJournal(const std::string& line) {
    // The flush hands each line to the system at once, so it outlives a crash of the game. After a
    // failure the journal is closed, so the error is logged once and later changes stay in memory.
    if (journal.is_open() && !(journal << line << std::flush)) {
        Log::Error("The preferences cannot be written; changes will be lost when the game ends");
        journal.close();
    }
}

void Store(std::string_view key, Value value) {
    // Setting an equal value writes nothing, so the journal does not grow. Variants of different
    // types are unequal, so changing an int 1 to a float 1 is recorded.
    if (const auto old = values.find(key); old == values.end() || old->second != value) {
        // The line must be made before the value is moved into the map.
        AppendToJournal(JournalLine(key, value));
        values.insert_or_assign(std::string(key), std::move(value));
    }
}

template <class T>
T Stored(std::string_view key, T fallback) {
    const auto entry = values.find(key);
    // The type must match exactly, without conversion: a stored int read as a float gives the
    // fallback.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

} // namespace

void Open(const std::filesystem::path& file) {
    // Without this, entries of a previously opened file would mix with those of the new one.
    Close();
    const std::optional<std::string> contents = Files::Read(file);
    bool mayReplace = true;
    if (!contents && std::filesystem::exists(file)) {
        mayReplace = Files::KeepAside(file);
    } else if (const std::vector<std::string> damaged = Replay(contents.value_or("")); !damaged.empty()) {
        // The readable entries stay; the whole file, with the lines that are not, is kept for whoever looks.
        LogDamage(file, damaged);
        mayReplace = Files::KeepAside(file, "has lines that cannot be read");
    }

    std::string compacted(JournalHeading);
    for (const auto& [key, value] : values) {
        compacted += JournalLine(key, value);
    }
    // A damaged file that could not be moved aside is never overwritten; opening fails instead. A
    // missing file differs from any text and so gets written, while one that is already compact is
    // left untouched.
    if (!mayReplace || (compacted != contents && !Files::Replace(file, compacted))) {
        throw FatalError(fmt::format("cannot write the preferences {}", file.string()));
    }
    // Opened after Replace, because that renames a new file into place; a stream opened earlier
    // would go on appending to the old one.
    journal.open(file, std::ios::binary | std::ios::app);
    if (!journal) {
        throw FatalError(fmt::format("cannot write the preferences {}", file.string()));
    }
}

void Close() {
    // Closing the journal and clearing the map directly writes no "gone" lines, unlike DeleteAll,
    // so the file keeps its entries.
    journal = {};
    values.clear();
}

bool Has(std::string_view key) {
    return values.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    return Stored(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Stored(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Stored(key, std::string(fallback));
}

// This is the live map, not a copy: later writes show in it, and deleting an entry invalidates
// iterators to it.
const Table& All() {
    return values;
}

void SetInt(std::string_view key, int value) {
    Store(key, value);
}

void SetFloat(std::string_view key, float value) {
    Store(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

void Delete(std::string_view key) {
    if (const auto entry = values.find(key); entry != values.end()) {
        // Without this line, the next replay would bring the key back from its earlier lines. The
        // last tab supplies the empty third field.
        AppendToJournal(fmt::format("gone\t{}\t\n", Escaped(key)));
        // DeleteAll passes a key that lives in this very entry, so the key must not be used after
        // the erase.
        values.erase(entry);
    }
}

void DeleteAll() {
    while (!values.empty()) {
        Delete(values.begin()->first);
    }
}

} // namespace Halvesk::Preferences
