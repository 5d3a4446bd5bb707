/*
 * Gives each test a data folder of its own, a fixed random seed and a log kept in memory, and
 * shuts the backends down when it ends. Tests move on by running frames, either a set number or
 * until a condition holds. A logged fault fails the test, even one that comes during the shutdown.
 */
#include "support/SceneTest.h"

#include "platform/math/Random.h"
#include "platform/scene/Template.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Frame.h"
#include "platform/system/Time.h"

#include <cstdlib>
#include <thread>

namespace Halvesk {
namespace {

MATCHER_P2(IsWithinDistance, expected, distance, "") {
    return Distance(arg, expected) <= distance;
}

} // namespace

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quiverfall-XXXXXX";
    // mkdtemp writes the chosen name over the six X's in place, so it needs a buffer it can
    // change, and the path is taken from it afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create " + pattern);
    }
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

SceneTest::SceneTest() {
    Log::SetSink([this](LogLevel level, std::string_view text) {
        logLines.emplace_back(text);
        if (level == LogLevel::Fault) {
            faults.emplace_back(text);
        }
    });
    Folders::Choose(dataFolder.Path());
    Random = RandomSource(1);
    backends.emplace();
}

SceneTest::~SceneTest() {
    backends.reset();
    Preferences::Close();
    Time::SetScale(1);
    // The sink captures this, so it must go before the members it writes to. It stays until here
    // to catch faults from the steps above.
    Log::SetSink({});
    EXPECT_THAT(faults, testing::IsEmpty());
}

SceneObject& SceneTest::NewObject(std::string name, const Vector3& position) {
    return Scenes::Active().Add(std::move(name), position);
}

SceneObject& SceneTest::Spawn(const std::function<void(SceneObject&)>& build) {
    SceneObject& root = Template("Object", build).InstantiateInactive();
    root.SetActive(true);
    return root;
}

void SceneTest::StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        RunFrame(FrameTime);
    }
}

void SceneTest::Step(float seconds) {
    // Rounded to the nearest frame, so less than half a frame runs none.
    StepFrames(RoundToInt(seconds / FrameTime));
}

bool SceneTest::StepFramesUntil(const std::function<bool()>& condition, float realSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(realSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        StepFrames();
        // Leaves real time to other threads and processes, whose work the condition may depend on.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

int SceneTest::Logged(std::string_view text) const {
    // Counts lines, not occurrences, and an empty text matches every line.
    return static_cast<int>(std::ranges::count_if(
        logLines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

testing::Matcher<Vector3> IsNear(const Vector3& expected, float distance) {
    return IsWithinDistance(expected, distance);
}

} // namespace Halvesk

// Stands in glm because GoogleTest finds PrintTo through the namespace of the argument's type.
void glm::PrintTo(const vec3& vector, std::ostream* stream) {
    *stream << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}
