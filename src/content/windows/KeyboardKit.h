#pragma once

#include "content/windows/Area.h"
#include "ui/keyboards/VRKeyboardDemo.h"

namespace Halvesk {

/// In digits, for the window that sets a password and for the one that asks for it.
inline constexpr int LongestRoomPassword = 2;

/// The line of text, on its own field. Give it about 80 of height, and hand it to one of the keyboards below.
Text& AddTextField(const Area& area);
/// Letters, with a page of digits. It looks best at about 1100 by 380.
VRKeyboardDemo& AddKeyboard(const Area& area, Text& field, int maxLength);
/// Digits only, at about 420 by 360. For a password, set `isMasked` on the result.
VRKeyboardDemo& AddDigitPad(const Area& area, Text& field, int maxLength);

} // namespace Halvesk
