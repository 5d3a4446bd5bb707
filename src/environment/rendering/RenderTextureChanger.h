#pragma once

#include "platform/system/GameState.h"

namespace Halvesk {

/// Switches the whole view between a very coarse picture and full resolution, to see what the frame rate owes to the
/// number of pixels drawn. The scale holds across scenes until it is switched back.
class RenderTextureChanger {
public:
    /// Whether the view is coarse now.
    static inline bool isTextureChanged = false;

    /// Each call flips between the least render scale and the full one.
    static void ChangeRenderScale();

private:
    static inline const auto kept = GameState::Initial(isTextureChanged);
};

} // namespace Halvesk
