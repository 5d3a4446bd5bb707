/*
 * Takes text commands for the running game and answers each with a line of JSON. Execute looks the
 * first word up in a table and hands the remaining words to a handler, which fills in the answer
 * or throws to report failure. Game time passes only through RunFrames, in equal steps, with the
 * autoplay steering ahead of each one. Meanwhile the log sink gathers lines in a list that Until
 * searches from where it last stopped.
 */
#include "drive/Driver.h"

#include "platform/network/NetworkRuntime.h"
#include "platform/system/FatalError.h"
#include "platform/system/Frame.h"
#include "platform/system/Time.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Halvesk {
namespace {

// Rounds to the nearest frame, so 0.1 s gives 9 and 0.004 s gives 0. The cap keeps the product
// well within 64 bits.
std::int64_t FramesIn(float seconds) {
    return std::llround(std::min(seconds, 1e9f) / Driver::FrameTime);
}

/// A server answers in real time, so a wait for it must not use up its game time all at once.
constexpr int FramesBetweenSyncs = 9;

} // namespace

Driver::Driver(const Options& options) {
    // Set before the game exists, so that lines logged during its start are kept too.
    outerSink = Log::SetSink([this](LogLevel level, std::string_view text) { Remember(level, text); });
    try {
        game.emplace(options);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the sink, which holds this object,
        // must be put back here.
        Log::SetSink(outerSink);
        throw;
    }
}

Driver::~Driver() {
    // The game goes first, while the sink and the list it writes to still work.
    game.reset();
    Log::SetSink(outerSink);
}

std::string Driver::Execute(std::string_view line) {
    static const std::map<std::string, void (Driver::*)(Words&, Json&)> commands{
        {"step", &Driver::Step},          {"until", &Driver::Until},
        {"sync", &Driver::Sync},          {"log", &Driver::ReadLog},
        {"texts", &Driver::Texts},        {"buttons", &Driver::Buttons},
        {"click", &Driver::Click},        {"draw", &Driver::Draw},
        {"shoot", &Driver::Shoot},        {"autoplay", &Driver::SetAutoplay},
        {"headset", &Driver::SetHeadset}, {"pose", &Driver::SetPose},
        {"grip", &Driver::GripBoth},      {"touch", &Driver::Touch},
        {"input", &Driver::SetInput},     {"find", &Driver::Find},
        {"room", &Driver::Room},          {"sent", &Driver::Sent},
        {"prefs", &Driver::Prefs},        {"screenshot", &Driver::Screenshot},
        {"listen", &Driver::Listen},      {"key", &Driver::PressKey},
        {"type", &Driver::TypeText},      {"mouse", &Driver::MoveMouse},
        {"call", &Driver::SendCall},      {"reach", &Driver::Reach},
        {"raise", &Driver::RaiseToMouth}, {"microphone", &Driver::SetMicrophone},
    };

    Json answer{{"ok", true}};
    try {
        Words words(line);
        const std::string name = words.Take("the command");
        if (!commands.contains(name)) {
            throw std::runtime_error(fmt::format("there is no command \"{}\"", name));
        }
        (this->*commands.at(name))(words, answer);
    } catch (const FatalError&) {
        // Not a failed command: it leaves Execute instead of becoming an answer.
        throw;
    } catch (const std::exception& error) {
        // Replaces the whole answer, dropping whatever the handler had filled in.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Driver::RunFrames(std::int64_t count) {
    for (; count > 0; --count) {
        if (autoplay) {
            autoplay->Steer(puppet);
        }
        RunFrame(FrameTime);
    }
}

bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so 0 s still tests
    // once.
    for (std::int64_t left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) {
            return false;
        }
        RunFrames(1);
    }
    return true;
}

void Driver::Remember(LogLevel level, std::string_view text) {
    unread.push_back({Time::PreciseUnscaled(), level, std::string(text)});
    if (outerSink) {
        outerSink(level, text);
    }
}

void Driver::Step(Words& words, Json&) {
    const float seconds = words.TakeSeconds();
    words.ExpectEnd();
    // A positive time too short to round up to a frame still runs one.
    RunFrames(std::max<std::int64_t>(FramesIn(seconds), seconds > 0));
}

void Driver::Until(Words& words, Json& answer) {
    const std::string text = words.Take("TEXT");
    const float seconds = words.TakeSeconds();
    words.ExpectEnd();

    int frames = 0;
    const auto isLogged = [&] {
        // The position outlasts the command: lines logged earlier can match, but none matches
        // twice, and a failed wait uses up those it passed.
        while (passedByUntil < unread.size()) {
            if (unread[passedByUntil++].text.find(text) != std::string::npos) {
                return true;
            }
        }
        // Every ninth fruitless check, about 0.1 s of game time, waits for the server.
        if (++frames % FramesBetweenSyncs == 0) {
            NetworkRuntime::AwaitServer();
        }
        return false;
    };
    if (!RunUntil(isLogged, seconds)) {
        throw std::runtime_error(fmt::format("\"{}\" was not logged within {} s", text, seconds));
    }
    answer["time"] = std::round(Time::PreciseUnscaled() * 1000) / 1000;
}

void Driver::Sync(Words& words, Json&) {
    words.ExpectEnd();
    NetworkRuntime::AwaitServer();
}

} // namespace Halvesk
