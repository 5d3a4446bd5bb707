#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class ArrowHandController;
class BowController;

/// The bow hand, the bow and the drawing hand of one hand set, shown and hidden as one.
class ArcheryController : public Component {
public:
    /// Subscribe before Initialize, which hands the handlers on to the drawing hand.
    Event<> OnArrowAttach;
    Event<> OnArrowDetach;

    // Set by the template.
    Ref<SceneObject> bowHandController;
    Ref<ArrowHandController> arrowHandController;
    Ref<BowController> bowController;

    bool IsActive() const { return handsActive; }
    void SetIsActive(bool active);
    void SetCanAttachArrow(bool canAttach);
    bool IsArrowAttached() const;

    void Initialize();
    void InitializeWithoutPlayer();

private:
    void Disabled() override;

    bool handsActive = false;
};

} // namespace Halvesk
