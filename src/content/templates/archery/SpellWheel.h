#pragma once

#include "archery/slots/SpellsGUI.h"

namespace Halvesk {

/// The four slots of a match, hidden until a spell is being chosen. It is read from the parent's -Z side.
SpellsGUI& AddSpellWheel(SceneObject& parent, const Vector3& position);

} // namespace Halvesk
