#pragma once

#include <string>
#include <string_view>

namespace Halvesk {

/// A text of data/strings/extra/ in the current language: the place for captions that only content needs, so that
/// adding one recompiles nothing. The reference stays valid and follows language changes. An unknown key logs an error.
const std::string& ExtraText(std::string_view key);

} // namespace Halvesk
