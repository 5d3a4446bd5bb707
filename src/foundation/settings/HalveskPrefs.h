#pragma once

#include <string_view>

namespace Halvesk {

/// Keeps integers and booleans in the preferences as text.
class HalveskPrefs {
public:
    static void SetInt(std::string_view key, int value);
    /// The default also stands in for a text that is no integer.
    static int GetInt(std::string_view key, int defaultValue);
    static void SetBool(std::string_view key, bool value);
    /// Any stored text but "True" is false.
    static bool GetBool(std::string_view key, bool defaultValue);
};

} // namespace Halvesk
