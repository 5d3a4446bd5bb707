#include "platform/system/Frame.h"

#include "platform/input/Input.h"
#include "platform/network/NetworkRuntime.h"
#include "platform/scene/RunningRoutine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"
#include "platform/system/Time.h"

namespace Halvesk {

void RunFrame(float realSeconds, const std::function<void()>& draw) {
    Time::BeginFrame(realSeconds);
    Scenes::AdvanceLoading();
    Scheduler::StartNewcomers();
    Input::Poll();
    NetworkRuntime::Dispatch();

    while (Time::NextFixedStep()) {
        Scheduler::Run(Phase::FixedUpdate);
    }

    Scheduler::Run(Phase::Update);
    RunningRoutine::ResumeDue();

    Scheduler::Run(Phase::LateUpdate);
    NetworkRuntime::Send();

    Scheduler::Run(Phase::BeforeRender);
    if (draw) {
        draw();
    }

    RunningRoutine::ResumeAtEndOfFrame();
    Scheduler::EndFrame();
}

} // namespace Halvesk
