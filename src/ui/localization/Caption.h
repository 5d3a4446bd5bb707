#pragma once

#include <concepts>
#include <functional>
#include <string>

namespace Halvesk {

/// What a widget says, in whatever language is current.
class Caption {
public:
    /// Says nothing: for a text that a controller writes.
    Caption() = default;
    /// The same in every language.
    Caption(const char* fixedText) : Caption(std::string(fixedText)) {}
    Caption(std::string fixedText) : suffix(std::move(fixedText)) {}
    /// A field of a string table: `&LocalizedStringsCore::btBack`, `{&ExtraText("lbPrice"), ":"}`.
    Caption(const std::string* tableField, std::string suffix = "") : field(tableField), suffix(std::move(suffix)) {}
    /// Asks anew after every language change.
    template <std::invocable Function>
    Caption(Function compose) : compose(std::move(compose)) {}

    bool IsBlank() const { return !FollowsLanguage() && suffix.empty(); }
    bool FollowsLanguage() const { return field || compose; }
    std::string Current() const { return compose ? compose() : (field ? *field + suffix : suffix); }

private:
    const std::string* field = nullptr;
    std::string suffix;
    std::function<std::string()> compose;
};

} // namespace Halvesk
