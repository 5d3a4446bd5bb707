#pragma once

#include "platform/scene/Component.h"
#include "ui/menu/IMapChooser.h"

namespace Halvesk {

class Collider;

/// Hands a pressed map thumbnail to the window that chooses maps.
class VRButtonThumbnailWrapper : public Component {
public:
    // Set by the template.
    Ref<MapThumbnailController> mapThumbnailController;
    Ref<IMapChooser> MapChooser;

    void InvokeEvent() { MapChooser->ChooseMap(mapThumbnailController); }
};

/// Switches a button's box between its normal size and a large one.
class ButtonResizeController : public Component {
public:
    // Set by the template.
    Ref<Collider> ButtonCollider;
    Vector3 normalScale{1};
    Vector3 hugeScale{1};
    bool isScaleUp = false;

    void ChangeScale();
};

} // namespace Halvesk
