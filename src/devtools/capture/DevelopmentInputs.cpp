/*
 * Names the developers' actions and binds each to a function key and a headset chord. All of them
 * go through one helper, so the two stick clicks are part of every chord.
 */
#include "devtools/capture/DevelopmentInputs.h"

#include "platform/input/Input.h"

namespace Halvesk::DevelopmentInputs {
namespace {

// The hand and control must differ from those of the other actions, because the stick clicks are
// common to all; a pair used twice would make one chord stand for two actions. The same holds for
// the key and the name.
InputAction& WithSticksIn(const char* name, Key key, Hand hand, Control control) {
    return Input::Chord(name, key,
                        {{Hand::Left, Control::StickClick}, {Hand::Right, Control::StickClick}, {hand, control}});
}

} // namespace

InputAction& ToggleFpsMeasure() {
    return WithSticksIn("dev.fps", Key::F9, Hand::Left, Control::Primary);
}

InputAction& StartProfilerRecording() {
    return WithSticksIn("dev.profiler.start", Key::F10, Hand::Left, Control::Secondary);
}

InputAction& StopProfilerRecording() {
    return WithSticksIn("dev.profiler.stop", Key::F11, Hand::Right, Control::Secondary);
}

InputAction& ToggleFilming() {
    return WithSticksIn("dev.filming", Key::F5, Hand::Left, Control::Trigger);
}

InputAction& PreviousViewPoint() {
    return WithSticksIn("dev.viewpoint.previous", Key::F6, Hand::Left, Control::Grip);
}

InputAction& NextViewPoint() {
    return WithSticksIn("dev.viewpoint.next", Key::F7, Hand::Right, Control::Grip);
}

InputAction& TurnOffViewPoint() {
    return WithSticksIn("dev.viewpoint.off", Key::F8, Hand::Right, Control::Primary);
}

} // namespace Halvesk::DevelopmentInputs
