#pragma once

#include "platform/scene/Routine.h"

#include <cstdint>

namespace Halvesk {

/// A started routine with the routines nested in it, and the list of all of them.
class RunningRoutine : public Referable {
public:
    /// Runs the routine up to its first wait. It goes on until it returns, is stopped or `lease` ends.
    static RoutineHandle Start(Routine routine, const Referable& owner, Lifetime lease);
    /// Resumes, in the order they were started, the routines whose wait is over.
    static void ResumeDue();
    static void ResumeAtEndOfFrame();

    RunningRoutine(Routine routine, const Referable& owner, Lifetime lease);

    bool IsRunning() const { return !isOver && lease.IsAlive(); }
    void Stop() { isOver = true; }
    void Enter(Routine::Frame nested);
    void Suspend(const Wait& next);

private:
    static void ResumeAll(bool atEndOfFrame);

    bool IsDue(bool atEndOfFrame) const;
    void Step();

    Routine outermost;
    Routine::Frame innermost;
    const Referable& owner;
    Lifetime lease;
    Wait wait;
    std::int64_t waitingSinceFrame = 0;
    bool isWaiting = false;
    bool isOver = false;
};

} // namespace Halvesk
