#pragma once

namespace Halvesk {

class MapThumbnailController;

/// A window whose buttons are map thumbnails.
class IMapChooser {
public:
    virtual void ChooseMap(MapThumbnailController* chosenMap) = 0;

protected:
    ~IMapChooser() = default;
};

} // namespace Halvesk
