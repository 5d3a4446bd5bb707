/*
 * Wakes the window's object, writes the message and shows the OK button.
 */
#include "progression/shop/InfoWindowController.h"

#include "platform/widgets/Text.h"

namespace Halvesk {

void InfoWindowController::ShowInfoWindow(const std::string& info) {
    Object().SetActive(true);
    infoWindowText->text = info;
    okButton->SetActive(true);
}

} // namespace Halvesk
