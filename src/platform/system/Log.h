#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace Halvesk {

/// A fault is a callback that was aborted.
enum class LogLevel { Info, Warning, Error, Fault };

/// The log. Patterns are fmt's; for the game's own spelling of booleans and enumerations, pass ToText(value).
namespace Log {

using Sink = std::function<void(LogLevel level, std::string_view text)>;

/// Sends every line there instead of to standard error, and returns the sink that it replaces.
Sink SetSink(Sink sink);
void Write(LogLevel level, std::string_view text);
void WriteFormatted(LogLevel level, fmt::string_view pattern, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteFormatted(LogLevel::Info, pattern, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteFormatted(LogLevel::Warning, pattern, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteFormatted(LogLevel::Error, pattern, fmt::make_format_args(args...));
}

/// A change of state or of a setting: the text between "##### " and " #####".
template <class... Args>
void Banner(fmt::format_string<Args...> pattern, Args&&... args) {
    Info("##### {} #####", fmt::vformat(pattern, fmt::make_format_args(args...)));
}

} // namespace Log
} // namespace Halvesk
