/*
 * Connects coroutines to the RunningRoutine that runs them: awaiting a routine enters its frame,
 * and awaiting a Waiting suspends the runner until that wait is over.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/RunningRoutine.h"
#include "platform/system/Time.h"

namespace Halvesk {

Routine::~Routine() {
    if (frame) {
        frame.destroy();
    }
}

void Routine::await_suspend(Frame caller) {
    caller.promise().runner->Enter(frame);
}

void Routine::await_resume() const {
    // An error in the inner routine surfaces in the one that awaited it.
    if (frame.promise().error) {
        std::rethrow_exception(frame.promise().error);
    }
}

void Waiting::await_suspend(Routine::Frame frame) const {
    frame.promise().runner->Suspend(wait);
}

Waiting NextFrame() {
    return {{Wait::Kind::Frame}};
}

Waiting EndOfFrame() {
    return {{Wait::Kind::FrameEnd}};
}

Waiting Seconds(float seconds) {
    // The due time is fixed when this is called, not when the result is awaited.
    return {{Wait::Kind::GameTime, Time::Precise() + seconds}};
}

Waiting RealSeconds(float seconds) {
    return {{Wait::Kind::RealTime, Time::PreciseUnscaled() + seconds}};
}

RoutineHandle::RoutineHandle(RunningRoutine& routine) : routine(routine) {}

bool RoutineHandle::IsRunning() const {
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() {
    if (routine) {
        routine->Stop();
    }
}

} // namespace Halvesk
