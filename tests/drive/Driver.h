#pragma once

#include "app/Game.h"
#include "backends/opengl/OffscreenRenderer.h"
#include "drive/Autoplay.h"
#include "drive/NetworkReport.h"
#include "drive/Puppet.h"
#include "drive/Words.h"

#include <nlohmann/json_fwd.hpp>

namespace Halvesk {

/// The whole game under remote control, one command at a time; docs/driver.md lists them. It acts only as a player
/// can, and it looks at anything.
class Driver {
public:
    using Json = nlohmann::ordered_json;

    static constexpr float FrameTime = 1.0f / 90;

    explicit Driver(const Options& options);
    ~Driver();

    /// Answers with one line of JSON.
    std::string Execute(std::string_view line);

    Puppet& Body() { return puppet; }
    void RunFrames(std::int64_t count);

private:
    struct LogLine {
        double time;
        LogLevel level;
        std::string text;
    };

    /// Runs at most that long; says whether the condition came true.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    void Remember(LogLevel level, std::string_view text);

    // Time.
    void Step(Words& words, Json& answer);
    void Until(Words& words, Json& answer);
    void Sync(Words& words, Json& answer);
    // Acting.
    void Click(Words& words, Json& answer);
    void Draw(Words& words, Json& answer);
    void Shoot(Words& words, Json& answer);
    void SetAutoplay(Words& words, Json& answer);
    void SetHeadset(Words& words, Json& answer);
    void SetPose(Words& words, Json& answer);
    void Reach(Words& words, Json& answer);
    void RaiseToMouth(Words& words, Json& answer);
    void SetMicrophone(Words& words, Json& answer);
    void GripBoth(Words& words, Json& answer);
    void Touch(Words& words, Json& answer);
    void SetInput(Words& words, Json& answer);
    void PressKey(Words& words, Json& answer);
    void TypeText(Words& words, Json& answer);
    void MoveMouse(Words& words, Json& answer);
    void SendCall(Words& words, Json& answer);
    // Looking.
    void ReadLog(Words& words, Json& answer);
    void Texts(Words& words, Json& answer);
    void Buttons(Words& words, Json& answer);
    void Find(Words& words, Json& answer);
    void Room(Words& words, Json& answer);
    void Sent(Words& words, Json& answer);
    void Prefs(Words& words, Json& answer);
    void Screenshot(Words& words, Json& answer);
    void Listen(Words& words, Json& answer);

    /// The lines since the last `log`, of which `until` has passed the first few.
    std::vector<LogLine> unread;
    std::size_t passedByUntil = 0;
    Log::Sink outerSink;

    SentMessages sent;
    Puppet puppet;
    std::optional<Autoplay> autoplay;
    std::optional<OffscreenRenderer> renderer;
    std::optional<Game> game;
};

} // namespace Halvesk
