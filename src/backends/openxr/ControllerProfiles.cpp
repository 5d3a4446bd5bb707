/*
 * Builds the table of suggested bindings, one profile per kind of controller, which ties the
 * game's action names to OpenXR paths. The parts that differ are listed by hand, and a loop then
 * adds the poses and the haptic output that all the profiles have in common.
 */
#include "backends/openxr/ControllerProfiles.h"

namespace Halvesk {

// No layout uses a system button, which runtimes keep for themselves. The primary button is the one to talk with.
std::vector<ControllerProfile> ControllerProfiles() {
    // Two strings bind both hands to the same part, since right defaults to left; three strings
    // set the hands apart, and an empty one leaves a hand out. In the second layout primary is X
    // on the left and A on the right, while secondary is on the right alone and the left Y serves
    // as a second menu button. The paths must be spelled as OpenXR defines them for that profile:
    // a runtime refuses the whole suggestion over one unknown path.
    std::vector<ControllerProfile> profiles{
        {"/interaction_profiles/khr/simple_controller",
         {
             {"trigger", "input/select/click"},
             {"menu", "input/menu/click"},
         }},
        {"/interaction_profiles/oculus/touch_controller",
         {
             {"trigger", "input/trigger/value"},
             {"grip", "input/squeeze/value"},
             {"stick", "input/thumbstick"},
             {"stick_click", "input/thumbstick/click"},
             {"primary", "input/x/click", "input/a/click"},
             {"secondary", "", "input/b/click"},
             {"trigger_touch", "input/trigger/touch"},
             {"thumb_touch", "input/thumbstick/touch"},
             {"menu", "input/menu/click", ""},
             // Some runtimes take the menu button for their own menu too.
             {"menu", "input/y/click", ""},
         }},
        {"/interaction_profiles/valve/index_controller",
         {
             {"trigger", "input/trigger/value"},
             {"grip", "input/squeeze/value"},
             {"stick", "input/thumbstick"},
             {"stick_click", "input/thumbstick/click"},
             {"primary", "input/a/click"},
             {"trigger_touch", "input/trigger/touch"},
             {"thumb_touch", "input/thumbstick/touch"},
             {"menu", "input/b/click"},
         }},
        {"/interaction_profiles/htc/vive_controller",
         {
             {"trigger", "input/trigger/value"},
             {"grip", "input/squeeze/click"},
             {"stick", "input/trackpad"},
             {"stick_click", "input/trackpad/click"},
             {"primary", "", "input/menu/click"},
             {"thumb_touch", "input/trackpad/touch"},
             {"menu", "input/menu/click", ""},
         }},
        {"/interaction_profiles/microsoft/motion_controller",
         {
             {"trigger", "input/trigger/value"},
             {"grip", "input/squeeze/click"},
             {"stick", "input/thumbstick"},
             {"stick_click", "input/thumbstick/click"},
             {"primary", "input/trackpad/click"},
             {"thumb_touch", "input/trackpad/touch"},
             {"menu", "input/menu/click"},
         }},
    };
    // Goes by reference, or the additions would land in copies.
    for (ControllerProfile& profile : profiles) {
        profile.bindings.push_back({"fist", "input/grip/pose"});
        profile.bindings.push_back({"aim", "input/aim/pose"});
        profile.bindings.push_back({"pulse", "output/haptic"});
    }
    return profiles;
}

} // namespace Halvesk
