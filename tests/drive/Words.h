#pragma once

#include "platform/math/Vector.h"

#include <deque>
#include <string>

namespace Halvesk {

/// The words of a command, split as a shell would and taken from the front. Every mistake throws.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return words.empty(); }
    /// `meaning` names the word in the error if it is missing.
    std::string Take(std::string_view meaning);
    float TakeNumber(std::string_view meaning);
    float TakeSeconds();
    Vector3 TakeVector();
    void ExpectEnd() const;

    /// The text as one word.
    static std::string Quoted(std::string_view text);

private:
    std::deque<std::string> words;
};

} // namespace Halvesk
