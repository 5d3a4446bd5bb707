#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class PickableItemsHandController;

/// Decides whether a hand may take anything at the moment.
class ICustomPickUpCondition {
public:
    virtual ~ICustomPickUpCondition() = default;
    virtual bool CanPickUp() const = 0;
};

/// Always.
class NoPickUpCondition : public ICustomPickUpCondition {
public:
    bool CanPickUp() const override { return true; }
};

/// While the match runs, the player lives and no arrow is nocked.
class WaveGamePickUpCondition : public Component, public ICustomPickUpCondition {
public:
    Ref<PickableItemsHandController> pickableItemsHandController;

    bool CanPickUp() const override;
};

} // namespace Halvesk
