/*
 * Starts a program under the scripted runtime and moves it on one frame at a time over its
 * standard input and output. RunFrames writes the script as one line of JSON and waits in
 * AwaitReport, which sorts the output into reports, probe bodies and other lines. Send, Look and
 * the waiting methods are built on that pair. The script persists from frame to frame except for
 * its events, and what AwaitReport gathers stays until a test clears it.
 */
#include "headset/ScriptedHeadset.h"

#include "platform/storage/Files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <fstream>

namespace Halvesk {

// As in a real headset, each eye sees further outwards and downwards than inwards and upwards.
ScriptedHeadset::ScriptedHeadset()
    : script(Json::parse(R"({
        "isPluggedIn": true, "isLost": false, "hasStage": true, "hasSrgb": true,
        "period": 11111111, "width": 240, "height": 256,
        "eyes": [{"x": -0.032, "tangents": [-1.3, 0.9, 1.0, -1.2]}, {"x": 0.032, "tangents": [-0.9, 1.3, 1.0, -1.2]}],
        "systemName": "Paper Index", "profile": "oculus/touch_controller",
        "poses": {"head": [0, 1.7, 0, 0, 0, 0, 1]}, "inputs": {}, "events": []
    })")) {}

// The data folder is this object's own, which is where Logged finds the log. The caller's
// arguments come last.
void ScriptedHeadset::StartGame(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{ChildProcess::Built("quiverfall"), "--seed", "1", "--data-dir", folder.Path()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Start(command);
}

void ScriptedHeadset::StartProbe() {
    Start({ChildProcess::Built("headset-probe")});
}

void ScriptedHeadset::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        program->WriteLine(script.dump());
        // An event happens once; left in the script, it would be sent again with the next frame.
        script["events"].clear();
        if (!AwaitReport()) {
            throw std::runtime_error("the program has ended, saying " + testing::PrintToString(lines));
        }
    }
}

// Looks before it runs, so text that is already in the log costs no frame. It gives up after 100
// rounds of 10 frames, 1000 in all.
void ScriptedHeadset::RunUntilLogged(const std::string& text) {
    for (int patience = 100; Logged(text) == 0; --patience) {
        if (patience == 0) {
            throw std::runtime_error("the game never logged: " + text);
        }
        RunFrames(10);
    }
}

void ScriptedHeadset::Send(const std::vector<std::string>& events) {
    script["events"] = events;
    RunFrames();
}

ScriptedHeadset::Pictures ScriptedHeadset::Look() {
    const std::array<std::string, 2> files{folder.Path() / "left", folder.Path() / "right"};
    script["pictures"] = files;
    // Emptied so that a frame without pictures can be told from one with them: AwaitReport keeps
    // the old views when a report has none.
    views = nullptr;
    RunFrames();
    // Otherwise later frames would be asked for pictures too.
    script.erase("pictures");
    if (views.is_null()) {
        throw std::runtime_error("the frame had no pictures");
    }

    Pictures pictures;
    for (std::size_t eye = 0; eye < files.size(); ++eye) {
        const std::string bytes = Files::Read(files[eye]).value();
        Bitmap& picture = pictures[eye] = {script["width"], script["height"]};
        picture.pixels.resize(picture.width * picture.height);
        const std::size_t rowSize = picture.width * sizeof(PackedColor);
        for (int row = 0; row < picture.height; ++row) {
            // The files begin with the bottom row and a Bitmap with the top one, so in a picture
            // 256 high row 0 comes from the file's row 255. at() throws if the file ends before a
            // row begins.
            std::memcpy(&picture.pixels[row * picture.width], &bytes.at((picture.height - 1 - row) * rowSize), rowSize);
        }
    }
    return pictures;
}

void ScriptedHeadset::SetInput(const std::string& part, float x, float y) {
    script["inputs"]["/user/hand/" + part] = {x, y};
}

// Sets grip and aim alike; a test that needs them apart writes to the script itself.
void ScriptedHeadset::SetHand(const std::string& side, const Json& pose) {
    for (const char* kind : {"grip", "aim"}) {
        script["poses"][fmt::format("/user/hand/{}/input/{}/pose", side, kind)] = pose;
    }
}

// Counts lines, not occurrences, over the whole log since the start, so tests compare totals or
// differences. A log that does not exist yet counts as 0.
int ScriptedHeadset::Logged(const std::string& text) const {
    std::ifstream log(folder.Path() / "quiverfall.log");
    int found = 0;
    for (std::string line; std::getline(log, line);) {
        found += line.find(text) != std::string::npos;
    }
    return found;
}

void ScriptedHeadset::Signal(int signal) const {
    kill(program->Id(), signal);
}

// Runs up to 10 frames until a report brings the number of live handles. After that it asks for no
// more frames, since RunFrames throws when the program ends without a report, and just reads the
// output to its end before it collects the exit code.
int ScriptedHeadset::AwaitExit() {
    for (int patience = 10; liveHandles < 0; --patience) {
        if (patience == 0) {
            throw std::runtime_error("the program does not end");
        }
        RunFrames();
    }
    while (AwaitReport()) {
    }
    EXPECT_EQ(liveHandles, 0);
    return program->Finish();
}

// Takes the session down through its states in order, so it needs one that is running. Apart from
// the greeting, any line left in `lines` fails the test, so a test that expects others must remove
// them first.
void ScriptedHeadset::QuitQuietly() {
    Send({"visible", "synchronized", "stopping"});
    Send({"exiting"});
    EXPECT_EQ(AwaitExit(), 0);
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("Playing in the headset"); });
    EXPECT_THAT(lines, testing::IsEmpty());
    EXPECT_EQ(Logged(" Fault "), 0);
}

void ScriptedHeadset::Start(const std::vector<std::string>& command) {
    // Points the OpenXR loader at the scripted runtime, switches on the validation layer with its
    // findings as text, and keeps sound away from real devices.
    std::vector<std::string> environment{display.Variable(),
                                         "XR_RUNTIME_JSON=" + ChildProcess::Built("scripted_runtime.json"),
                                         "XR_ENABLE_API_LAYERS=XR_APILAYER_LUNARG_core_validation",
                                         "XR_CORE_VALIDATION_EXPORT_TYPE=text",
                                         "ALSOFT_DRIVERS=null",
                                         "LC_ALL=C",
                                         VirtualDisplay::IgnoreDriverLeaks};
    if (!offersFoveation) {
        environment.emplace_back("SCRIPTED_RUNTIME_FOVEATION=off");
    }
    program.emplace(command, environment, ChildProcess::Errors::WithOutput);
    // The runtime reads its first script when the program connects to it.
    AwaitReport();
    RunFrames();
    const auto isGreeting = [](const std::string& line) {
        return line.starts_with("Core Validation output type: text");
    };
    // The layer's greeting must come exactly once, which proves that it was loaded. It is removed
    // so that tests can compare `lines` exactly.
    EXPECT_EQ(std::erase_if(lines, isGreeting), 1u) << "the validation layer is not at work";
}

// Reads until one report of the runtime has come. Lines that do not start with a brace are kept as
// text, and a probe's body is stored without ending the wait.
bool ScriptedHeadset::AwaitReport() {
    while (const std::optional<std::string> line = program->ReadLine()) {
        if (!line->starts_with('{')) {
            lines.push_back(*line);
            continue;
        }
        Json report = Json::parse(*line);
        if (report.contains("body")) {
            body = report["body"];
            continue;
        }
        // A key that is absent reads as null, which is empty and adds nothing below, so a report
        // may leave out what it has no news of.
        EXPECT_TRUE(report["complaints"].empty()) << report["complaints"];
        history.insert(history.end(), report["history"].begin(), report["history"].end());
        pulses.insert(pulses.end(), report["pulses"].begin(), report["pulses"].end());
        foveations.insert(foveations.end(), report["foveation"].begin(), report["foveation"].end());
        if (report.contains("extensions")) {
            extensions = report["extensions"].get<std::vector<std::string>>();
        }
        // Both keep their last value when the report does not mention them.
        views = report.value("views", views);
        liveHandles = report.value("liveHandles", liveHandles);
        return true;
    }
    return false;
}

} // namespace Halvesk
