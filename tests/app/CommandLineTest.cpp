#include "platform/storage/Files.h"
#include "support/ChildProcess.h"
#include "support/Party.h"

namespace Halvesk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Outcome {
    std::vector<std::string> lines;
    int exitCode;
};

/// Runs a program to its end where there is no display and no headset.
Outcome RunToEnd(const std::vector<std::string>& command) {
    ChildProcess process(command,
                         {"DISPLAY=", "WAYLAND_DISPLAY=none", "XDG_RUNTIME_DIR=/none", "XR_RUNTIME_JSON=/none"},
                         ChildProcess::Errors::WithOutput);
    Outcome outcome;
    while (const std::optional<std::string> line = process.ReadLine()) {
        outcome.lines.push_back(*line);
    }
    outcome.exitCode = process.Finish();
    return outcome;
}

TEST(CommandLine, AMistakeGivesOneLineThatNamesItAndFails) {
    const TemporaryFolder folder;
    const std::string data = folder.Path();
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"-botname"}, "-botname needs a NAME"},
        {{"--desktop", "--vr"}, "--vr"},
        {{"--data-dir", "/dev/null/saves"}, "cannot write to the data folder /dev/null/saves"},
        {{"--data-dir", data, "--build", "console"},
         "no build configuration \"console\"; there are arcade, development"},
        {{"--build", "../maps"}, "no build configuration \"../maps\""},
        {{"--data-dir", data, "--server", "host:port"}, "--server"},
        {{"--data-dir", data, "--desktop", "-arcade", "-botname", "Robin"}, "cannot open a window"},
    };
    for (auto [command, complaint] : cases) {
        command.insert(command.begin(), ChildProcess::Built("quiverfall"));
        const Outcome outcome = RunToEnd(command);
        EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr(complaint)));
        EXPECT_GT(outcome.exitCode, 0) << complaint;
    }
}

TEST(CommandLine, EveryDataFileIsCheckedAtLaunchWhereverTheGameIsInstalled) {
    namespace fs = std::filesystem;
    const TemporaryFolder prefix;
    const fs::path program = prefix.Path() / "bin/quiverfall";
    const fs::path data = prefix.Path() / "share/quiverfall";
    fs::create_directories(program.parent_path());
    fs::create_directories(data);
    fs::copy(ChildProcess::Built("quiverfall"), program);
    fs::copy(fs::canonical(Folders::Current().assets), data, fs::copy_options::recursive);

    std::vector<fs::path> files;
    std::ranges::copy_if(fs::recursive_directory_iterator(data), std::back_inserter(files),
                         [](const fs::path& file) { return file.extension() == ".json"; });
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        const std::string sound = *Files::Read(file);
        ASSERT_TRUE(Files::Replace(file, sound.substr(0, sound.size() / 2)));
        const Outcome outcome = RunToEnd({program, "--desktop", "--data-dir", prefix.Path() / "home"});
        EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr(fs::relative(file, data).string())));
        EXPECT_EQ(outcome.exitCode, 1);
        ASSERT_TRUE(Files::Replace(file, sound));
    }
}

TEST(CommandLine, TheDriverAnswersEveryMistakeAndGoesOn) {
    const TemporaryFolder folder;
    DriverProcess game(folder.Path());
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "no command"},
        {"step soon", "must be a number"},
        {"step 1 2", "too many"},
        {"until 'never ever' 0.5", "\"never ever\" was not logged"},
        {"click \"Open", "not closed"},
        {"click Nothing", "no button"},
        {"input sneeze 1", "right.trigger"},
        {"shoot 0 0 10", "no bow"},
    };
    for (const auto& [command, complaint] : cases) {
        EXPECT_THAT(game.Try(command).value("error", ""), HasSubstr(complaint));
    }
    game.GoToMainMenu();
}

} // namespace
} // namespace Halvesk
