#pragma once

#include "platform/network/NetworkedComponent.h"
#include "player/gestures/Gesture.h"
#include "player/hands/HandSide.h"

#include <vector>

namespace Halvesk {

class ArcheryController;
class ControllersHandsController;
class GesturesController;
class GesturesInputController;
class PickableItemsHandController;

/// One pair of hands, laid out for right-handed or for left-handed play. It shows controllers, the bow or gestures.
/// Gestures are an overlay: a type asked for meanwhile is shown when they end.
class HandsController : public NetworkedComponent {
public:
    enum class HandsType { Controllers, Archery, Gestures };

    // Set by the template.
    Ref<GesturesController> gesturesController;
    std::vector<Ref<GesturesInputController>> gestureInputControllers;
    Ref<ArcheryController> archeryController;
    Ref<ControllersHandsController> controllersHandsController;
    Ref<PickableItemsHandController> itemsHandsController;

    // Written by the player object.
    bool isInMenu = false;
    bool isGhostly = false;

    HandsType CurrentHandsType() const { return currentHandsType; }
    void SetCurrentHandsType(HandsType type);
    /// This set is the one shown.
    bool IsActive() const { return isActive; }
    void SetIsActive(bool active);
    bool IsHoldingItem() const { return isHoldingItem; }

    void InitializeWithPlayer();
    void InitializeWithoutPlayer();
    void SetNoGestures();
    void SetOpenGestures();

private:
    void Exchange(Stream& stream) override;

    void AdjustHandsToState(HandsType state);
    void AdjustHandsBasedOnProperties(HandsType state);
    void SetGestureToReturnTo(Gesture::GestureType gesture);
    void OnSetGestureInputted(HandSide side, Gesture::GestureType gesture);
    void OnGesturesDeactivation();
    void OnArrowAttach();
    void OnArrowDetach();
    void OnTorchCatch();
    void OnTorchRelease();

    HandsType handsTypeToReturnToAfterGestures = HandsType::Controllers;
    HandsType currentHandsType = HandsType::Controllers;
    bool isActive = false;
    bool isHoldingItem = false;
};

} // namespace Halvesk
