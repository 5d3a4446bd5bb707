/*
 * Runs started routines from one shared list, in which each entry keeps a chain of nested frames
 * linked by their callers. Step resumes the innermost frame until something calls Suspend, and the
 * passes of ResumeAll then ask IsDue which waits are over. Entries that are over stay listed until
 * the end-of-frame pass erases them.
 */
#include "platform/scene/RunningRoutine.h"

#include "platform/scene/Guarded.h"
#include "platform/system/Time.h"

#include <memory>
#include <vector>

namespace Halvesk {
namespace {

std::vector<std::unique_ptr<RunningRoutine>> runningRoutines;

} // namespace

RoutineHandle RunningRoutine::Start(Routine routine, const Referable& owner, Lifetime lease) {
    RunningRoutine& started =
        *runningRoutines.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), owner, lease));
    Guarded(&owner, [&] { started.Step(); });
    return RoutineHandle(started);
}

void RunningRoutine::ResumeDue() {
    ResumeAll(false);
}

void RunningRoutine::ResumeAtEndOfFrame() {
    ResumeAll(true);
    std::erase_if(runningRoutines, [](const auto& routine) { return !routine->IsRunning(); });
}

void RunningRoutine::ResumeAll(bool atEndOfFrame) {
    // The count is taken once and entries are reached by index, since a step may start a routine
    // and grow the vector. The newcomer has already had its first step and is left for the next
    // pass.
    for (std::size_t i = 0, count = runningRoutines.size(); i < count; ++i) {
        RunningRoutine& routine = *runningRoutines[i];
        if (!routine.IsRunning()) {
            continue;
        }
        try {
            if (routine.IsDue(atEndOfFrame)) {
                routine.Step();
            }
        } catch (const std::exception& error) {
            routine.Stop();
            ReportFault(&routine.owner, error);
        }
    }
}

RunningRoutine::RunningRoutine(Routine routine, const Referable& owner, Lifetime lease)
    : outermost(std::move(routine)), owner(owner), lease(lease) {
    Enter(outermost.frame);
}

void RunningRoutine::Enter(Routine::Frame nested) {
    nested.promise().runner = this;
    // The outermost frame gets a null caller here, which is how Step knows that the whole routine
    // has returned.
    nested.promise().caller = innermost;
    innermost = nested;
}

void RunningRoutine::Suspend(const Wait& next) {
    wait = next;
    waitingSinceFrame = Time::Frame();
    isWaiting = true;
}

bool RunningRoutine::IsDue(bool atEndOfFrame) const {
    if (atEndOfFrame || wait.kind == Wait::Kind::FrameEnd) {
        return atEndOfFrame && wait.kind == Wait::Kind::FrameEnd;
    }
    // A wait begun in frame 10 is not over before frame 11, even with zero seconds. Frame-end
    // waits are settled above and may resume in frame 10 itself.
    if (Time::Frame() == waitingSinceFrame) {
        return false;
    }
    switch (wait.kind) {
    case Wait::Kind::GameTime: return Time::Precise() >= wait.due;
    case Wait::Kind::RealTime: return Time::PreciseUnscaled() >= wait.due;
    case Wait::Kind::Condition: return wait.isMet(wait.condition);
    default: return true;
    }
}

void RunningRoutine::Step() {
    isWaiting = false;
    while (!isWaiting) {
        const Routine::Frame frame = innermost;
        frame.resume();
        if (!frame.done()) {
            continue;
        }
        innermost = frame.promise().caller;
        if (!innermost) {
            // Stopped first, so that the routine counts as over even if await_resume throws.
            Stop();
            outermost.await_resume();
            return;
        }
    }
}

} // namespace Halvesk
