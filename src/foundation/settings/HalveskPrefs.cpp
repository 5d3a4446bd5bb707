/*
 * Converts values to text and back on top of Preferences.
 */
#include "foundation/settings/HalveskPrefs.h"

#include "platform/storage/Preferences.h"
#include "platform/system/Strings.h"

namespace Halvesk {

void HalveskPrefs::SetInt(std::string_view key, int value) {
    Preferences::SetString(key, ToText(value));
}

int HalveskPrefs::GetInt(std::string_view key, int defaultValue) {
    return ParseInt(Preferences::GetString(key)).value_or(defaultValue);
}

void HalveskPrefs::SetBool(std::string_view key, bool value) {
    // GetBool compares with the same ToText, so both must keep to one spelling.
    Preferences::SetString(key, ToText(value));
}

bool HalveskPrefs::GetBool(std::string_view key, bool defaultValue) {
    // Has tells a missing key from a stored false; only the missing key yields the default.
    return Preferences::Has(key) ? Preferences::GetString(key) == ToText(true) : defaultValue;
}

} // namespace Halvesk
