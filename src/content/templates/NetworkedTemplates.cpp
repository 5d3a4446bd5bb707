#include "content/templates/NetworkedTemplates.h"

#include "content/templates/player/PlayerTemplate.h"

namespace Halvesk {

const PrefabsContainerScriptableObject& NetworkedTemplates() {
    static const PrefabsContainerScriptableObject container = [] {
        std::vector<Template> templates;
        templates.push_back(PlayerTemplate());
        return PrefabsContainerScriptableObject{templates};
    }();
    return container;
}

} // namespace Halvesk
