#pragma once

#include "foundation/maps/Map.h"
#include "platform/rendering/Lightmaps.h"
#include "platform/scene/Component.h"

#include <string_view>
#include <vector>

namespace Halvesk {

struct Maps;
struct ProjectSettingsCore;

/// Installs the baked lightmaps of the current map on the build's tier when the scene wakes. A map that is lit in real
/// time on that tier leaves the scene's lightmaps as they are.
class LightMapSwitcher : public Component {
public:
    const Maps* maps = nullptr;
    const ProjectSettingsCore* projectSettings = nullptr;

    // State.
    QualitySettingsData qualitySettings;
    std::vector<Sprite> lightmapsColor;
    std::vector<LightmapData> lightmaps;

    void Init();
    void SetMapQualitySettings();
    void SetLightmaps();
    /// For a map's author: the same, for the map of that scene rather than the current one.
    void SetMapQualitySettingsInEditor(std::string_view sceneName);
    void SetMapLightmapsInEditor(std::string_view sceneName);

private:
    void Awake() override { Init(); }

    void TakeQualitySettings(const Map* map);
};

} // namespace Halvesk
