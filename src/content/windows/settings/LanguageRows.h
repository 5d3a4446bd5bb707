#pragma once

#include "content/windows/WindowKit.h"

namespace Halvesk {

/// The toggles of the three languages, each named in its own.
struct LanguageRows {
    ToggleButton english;
    ToggleButton chinese;
    ToggleButton korean;
};

/// Cuts a heading and a row for each language off the top of the column.
LanguageRows AddLanguageRows(Area& column);

} // namespace Halvesk
