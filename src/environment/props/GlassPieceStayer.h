#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class MeshRenderer;

/// Pieces of a pane that stay in its frame when it shatters.
struct GlassPiecesToStaySet {
    std::vector<Ref<MeshRenderer>> piecesSet;
};

/// Beside a pane that bursts: the pieces of one of its sets lose their bodies and colliders, so that they stay in the
/// frame while the rest flies.
class GlassPieceStayer : public Component {
public:
    std::vector<GlassPiecesToStaySet> glassPiecesSets;
    /// Which set stays.
    int randomNumber = 0;

private:
    void Awake() override;
};

} // namespace Halvesk
