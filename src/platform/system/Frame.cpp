/*
 * Advances the whole game by one frame in a fixed order: loading, input and dispatches, physics,
 * updates, network sending, drawing, then the work left for the frame's end. Later stages build on
 * earlier ones, so moving a call changes what the others see within the same frame.
 */
#include "platform/system/Frame.h"

#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Microphone.h"
#include "platform/input/Input.h"
#include "platform/network/NetworkRuntime.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/RunningRoutine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"
#include "platform/store/Store.h"
#include "platform/system/Profiler.h"
#include "platform/system/Time.h"
#include "platform/web/Web.h"

namespace Halvesk {

void RunFrame(float realSeconds, const std::function<void()>& draw) {
    Time::BeginFrame(realSeconds);
    Profiler::BeginFrame(realSeconds);
    Scenes::AdvanceLoading();
    Scheduler::StartNewcomers();
    Profiler::EndPhase(FramePhase::Load);
    Input::Poll();
    Microphone::Poll(realSeconds);
    Store::Dispatch();
    Web::Dispatch();
    NetworkRuntime::Dispatch();
    Profiler::EndPhase(FramePhase::Input);

    // May run several times in a frame or not at all. FixedUpdate goes before each step, so that
    // the step works with what those callbacks changed.
    while (Time::NextFixedStep()) {
        Scheduler::Run(Phase::FixedUpdate);
        PhysicsWorld::Current().Step();
    }
    PhysicsWorld::Current().Show();
    Profiler::EndPhase(FramePhase::Physics);

    Scheduler::Run(Phase::Update);
    RunningRoutine::ResumeDue();
    Animator::AdvanceAll(Time::Delta());

    Scheduler::Run(Phase::LateUpdate);
    Profiler::EndPhase(FramePhase::Update);
    NetworkRuntime::Send();

    Scheduler::Run(Phase::BeforeRender);
    // Calling an empty std::function would throw; without one the frame does everything else.
    if (draw) {
        draw();
    }
    Profiler::EndPhase(FramePhase::Draw);

    RunningRoutine::ResumeAtEndOfFrame();
    Audio::Advance(realSeconds);
    Scheduler::EndFrame();
    Profiler::EndPhase(FramePhase::End);
    Profiler::EndFrame();
}

} // namespace Halvesk
