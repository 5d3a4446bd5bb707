/*
 * Calls Localize on each localizable component of the active scene; the string tables must be
 * filled before this runs.
 */
#include "ui/localization/LocalizationController.h"

#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"
#include "ui/localization/ILocalizable.h"

namespace Halvesk {

void LocalizationController::CallAllLocalizers() {
    for (const Ref<ILocalizable>& localizer : Scenes::Active().FindAll<ILocalizable>(Inactive::Include)) {
        localizer->Localize();
    }
}

} // namespace Halvesk
