#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Fills the caches of experience, gold and bought items from the store that counts.
class PlayerProgressionLoader : public Component {
public:
    void Initialize() { LoadPlayerProgression(); }

private:
    void Enabled() override;
    void LoadPlayerProgression();
};

} // namespace Halvesk
