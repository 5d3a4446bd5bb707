#pragma once

#include "platform/widgets/Image.h"

namespace Halvesk {

/// A map's two pictures on one asset tier.
struct MapImagesReferences {
    Sprite mapImageNotSelected;
    Sprite mapImageSelected;
};

/// Gives a map's thumbnail the pictures of the running asset tier.
class MapImagesReferenceSetter : public Component {
public:
    // Set by the template.
    Ref<Image> imageNotSelectedReference;
    Ref<Image> imageSelectedReference;
    MapImagesReferences mapImagesReferencesPC;
    MapImagesReferences mapImagesReferencesMobile;

    /// Outside the main menu the unselected picture stands for a locked map, and stays as it is.
    void SetImagesReferences(const MapImagesReferences& images);

private:
    void Awake() override;
};

} // namespace Halvesk
