#pragma once

#include "app/Backends.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Log.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Halvesk {

/// A folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// An empty level on the real platform, with its own data folder. A callback that is aborted fails the test.
class SceneTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 90;

    SceneTest();
    ~SceneTest() override;

    /// A new root in the level. It is active, so its components wake as they are added.
    static SceneObject& NewObject(std::string name = "Object", const Vector3& position = {});
    /// A new root that wakes once `build` has set it up.
    static SceneObject& Spawn(const std::function<void(SceneObject& root)>& build);

    static void StepFrames(int count = 1);
    static void Step(float seconds);
    /// Runs frames a little apart in real time, as while the game waits for a server, until the condition holds;
    /// false if it has not after that many real seconds.
    static bool StepFramesUntil(const std::function<bool()>& condition, float realSeconds = 10);

    /// How many log lines so far contain the text.
    int Logged(std::string_view text) const;
    /// The aborted callbacks so far, which then no longer fail the test.
    std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

    TemporaryFolder dataFolder;

private:
    std::vector<std::string> logLines;
    std::vector<std::string> faults;
    std::optional<Backends> backends;
};

/// For EXPECT_THAT: the vector lies within that distance of the expected one.
testing::Matcher<Vector3> IsNear(const Vector3& expected, float distance = 0.001f);

} // namespace Halvesk

namespace glm {
void PrintTo(const vec3& vector, std::ostream* stream);
}
