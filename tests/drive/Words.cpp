/*
 * Splits a command line into words in the constructor and hands them out from the front of a
 * queue, so callers must take them in the order in which they were typed. The Take methods build
 * on one another, down to Take itself, which removes the word before a number in it is checked.
 * ExpectEnd then refuses leftovers.
 */
#include "drive/Words.h"

#include "platform/system/Strings.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Halvesk {

Words::Words(std::string_view line) {
    char quote = 0;
    bool isInWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char letter = line[i];
        if (!quote && (letter == ' ' || letter == '\t' || letter == '\r')) {
            isInWord = false;
            continue;
        }
        // Any character starts a word, an opening quote too, so a bare pair of quotes gives an
        // empty word.
        if (!std::exchange(isInWord, true)) {
            words.emplace_back();
        }
        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        // Outside quotes a backslash takes the next character as it is, within double quotes only
        // a quote or backslash, within single quotes none. At the line's end it stands for itself.
        if (letter == '\\' && next && (!quote || (quote == '"' && (next == '"' || next == '\\')))) {
            words.back() += line[++i];
        } else if (quote ? letter == quote : letter == '"' || letter == '\'') {
            quote = quote ? '\0' : letter;
        } else {
            words.back() += letter;
        }
    }
    if (quote) {
        throw std::runtime_error("a quotation is not closed");
    }
}

std::string Words::Take(std::string_view meaning) {
    if (words.empty()) {
        throw std::runtime_error(fmt::format("{} is missing", meaning));
    }
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

float Words::TakeNumber(std::string_view meaning) {
    const std::string word = Take(meaning);
    const std::optional<float> number = ParseFloat(word);
    if (!number || !std::isfinite(*number)) {
        throw std::runtime_error(fmt::format("{} must be a number, not \"{}\"", meaning, word));
    }
    return *number;
}

float Words::TakeSeconds() {
    const float seconds = TakeNumber("SECONDS");
    if (seconds < 0) {
        throw std::runtime_error("SECONDS must not be negative");
    }
    return seconds;
}

Vector3 Words::TakeVector() {
    // Braces evaluate from left to right, so the words are taken as X, Y, Z.
    return {TakeNumber("X"), TakeNumber("Y"), TakeNumber("Z")};
}

void Words::ExpectEnd() const {
    if (!words.empty()) {
        throw std::runtime_error(fmt::format("\"{}\" is one word too many", words.front()));
    }
}

std::string Words::Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        // Escapes just what the constructor unescapes within double quotes, so the text comes back
        // unchanged.
        quoted.append(letter == '"' || letter == '\\' ? "\\" : "").push_back(letter);
    }
    return quoted + '"';
}

} // namespace Halvesk
