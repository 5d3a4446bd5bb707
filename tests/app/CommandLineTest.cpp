/*
 * Runs the built game as a child process and judges it by its output lines and its exit code. The
 * tests of mistakes expect exactly one line that names the cause, and a failing exit code. For
 * damaged data they install a private copy of the game, spoil one file at a time, launch, and put
 * the file back before the next case. Two tests differ: one stops a running host by signal, and
 * another sends a single driven game a row of bad commands to see that it keeps answering.
 */
#include "platform/storage/Data.h"
#include "platform/storage/Files.h"
#include "platform/system/Strings.h"
#include "support/ChildProcess.h"
#include "support/Party.h"

#include <csignal>
#include <thread>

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
    // Reading goes on until the output ends, so the exit code is collected only after the last
    // line has been taken in.
    while (const std::optional<std::string> line = process.ReadLine()) {
        outcome.lines.push_back(*line);
    }
    outcome.exitCode = process.Finish();
    return outcome;
}

TEST(CommandLine, AMistakeGivesOneLineThatNamesItAndFails) {
    const TemporaryFolder folder;
    const std::string data = folder.Path();
    // Nothing can be created below /dev/null, as it is a device and not a folder, so that case
    // fails whatever the user's rights. The last case has no mistake in its options and gets as
    // far as the window, which can't open without a display.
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
    // Each case is copied, not referenced, because the program's path is put in front of its
    // arguments.
    for (auto [command, complaint] : cases) {
        command.insert(command.begin(), ChildProcess::Built("quiverfall"));
        const Outcome outcome = RunToEnd(command);
        // ElementsAre with one matcher also demands that there is just one line, so an extra
        // warning fails the test as much as a missing complaint.
        EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr(complaint)));
        EXPECT_GT(outcome.exitCode, 0) << complaint;
    }
}

TEST(CommandLine, TheTournamentsHostNeedsNoDisplayAndStopsWhenAsked) {
    const TemporaryFolder folder;
    ChildProcess host({ChildProcess::Built("quiverfall"), "--build", "tournament-host", "--data-dir", folder.Path()},
                      {"DISPLAY=", "WAYLAND_DISPLAY=none", "XDG_RUNTIME_DIR=/none", "XR_RUNTIME_JSON=/none"},
                      ChildProcess::Errors::WithOutput);
    std::vector<std::string> lines;
    // The loop ends at the awaited line, with the host still running, or at the end of the output
    // if the host quit early; the assertion below tells the two apart.
    while (const std::optional<std::string> line = host.ReadLine()) {
        lines.push_back(*line);
        if (line->starts_with("Hosting tournaments without a display")) {
            break;
        }
    }
    ASSERT_THAT(lines, testing::Contains(HasSubstr("Hosting tournaments without a display")));
    // The file is read anew at each call because the host is still writing it; a log that can't be
    // read counts as empty, so the wait simply goes on.
    const auto log = [&folder] { return Files::Read(folder.Path() / "quiverfall.log").value_or(""); };
    // Waits up to 100 times 100 ms, about ten seconds. Running out of tries is no failure in
    // itself; the expectations below then report what the log lacks.
    for (int tries = 0; tries < 100 && log().find("Planning tournament...") == std::string::npos; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_THAT(log(), HasSubstr("Loaded scene: TournamentMenu #####"));
    EXPECT_THAT(log(), HasSubstr("Planning tournament..."));
    // A stop by SIGTERM must be an orderly end: the host has to exit with 0 rather than be killed
    // by the signal.
    EXPECT_EQ(host.Finish(SIGTERM), 0);
}

/// The game and a copy of its data, installed in a folder of their own.
class InstalledCopy {
public:
    // The members below are initialised before this body runs, in the order of their declaration,
    // so prefix must stay ahead of the two paths built from it.
    InstalledCopy() {
        std::filesystem::create_directories(program.parent_path());
        std::filesystem::create_directories(data);
        std::filesystem::copy(ChildProcess::Built("quiverfall"), program);
        // The canonical path resolves links, so that real files are copied. The tests overwrite
        // these, and the game's own data must stay as it is.
        std::filesystem::copy(std::filesystem::canonical(Folders::Current().assets), data,
                              std::filesystem::copy_options::recursive);
    }

    // Without a display even an undamaged copy fails to start, so a failing exit code proves
    // little here; the tests must also find the damaged file's name in the line.
    Outcome Start() const { return RunToEnd({program, "--desktop", "--data-dir", prefix.Path() / "home"}); }

    const TemporaryFolder prefix;
    const std::filesystem::path program = prefix.Path() / "bin/quiverfall";
    const std::filesystem::path data = prefix.Path() / "share/quiverfall";
};

TEST(CommandLine, EveryDataFileIsCheckedAtLaunchWhereverTheGameIsInstalled) {
    namespace fs = std::filesystem;
    const InstalledCopy game;
    std::vector<fs::path> files;
    // The list is complete before the first file is touched, so rewriting files can't disturb the
    // walk through the folders.
    std::ranges::copy_if(fs::recursive_directory_iterator(game.data), std::back_inserter(files),
                         [](const fs::path& file) { return file.extension() == ".json"; });
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        const std::string sound = *Files::Read(file);
        // Half of a JSON object or array lacks its closing bracket, so the file can't be parsed
        // whatever it holds.
        ASSERT_TRUE(Files::Replace(file, sound.substr(0, sound.size() / 2)));
        const Outcome outcome = game.Start();
        EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr(fs::relative(file, game.data).string())));
        EXPECT_EQ(outcome.exitCode, 1);
        // Without this the next launch would meet two damaged files, and its single line might
        // name the wrong one.
        ASSERT_TRUE(Files::Replace(file, sound));
    }
}

TEST(CommandLine, AFileThatAMatchWouldReadLaterStopsTheLaunchWithTheFileAndTheField) {
    struct Damage {
        const char* file;
        const char* sound; ///< Replaced by `damaged`; nothing for the whole file.
        const char* damaged;
        const char* complaint;
    };
    // Most cases stay valid JSON and break only a rule of the content, such as a negative health,
    // a text in place of a number or a misspelt field; the complaint must then give the path to
    // the field. Of the escaped characters in the spell's name, the control character must come
    // out as \x07, while the printable letter stays.
    const Damage cases[] = {
        {"regions.json", nullptr, R"(["127.0.0.1"])", "data/regions.json: expected an object"},
        {"regions.json", "127.0.0.1:7415", "127.0.0.1:port", "data/regions.json: us: expected \"host\""},
        {"enemies/humanoids.json", R"("health": 25)", R"("health": -25)",
         "data/enemies/humanoids.json: Orc1HitNoArmor.rules.health: expected a number of at least 1"},
        {"spells.json", R"("damage": 75)", R"("damage": "75")",
         "data/spells.json: FireClaws.damage: expected a number"},
        {"maps.json", R"("canRain")", R"("canPour")",
         R"(data/maps.json: [1]: expected an object with the field "canRain")"},
        {"items.json", R"("item": "Bow_SteelDefender")", R"("item": "Bow_Spoon")",
         "data/items.json: items[1].item: expected one of"},
        {"waves/siege.json", R"("enemiesAmount": 7)", R"("enemiesAmount": 7.5)",
         "data/waves/siege.json: spawners[0].waves[0].enemiesAmount: expected a whole number"},
        {"builds/arcade.json", R"("gameQuality": "PC")", R"("gameQuality": "Best")",
         "data/builds/arcade.json: gameQuality: expected one of"},
        {"changelog.json", R"("Items")", R"("Notes")",
         R"(data/changelog.json: expected an object with the field "Items")"},
        {"addresses.json", R"("community")", R"("comunity")",
         R"(data/addresses.json: expected an object with the field "community")"},
        {"strings/extra/lobby.json", R"(, "kr": "서버가 가득 찼습니다.")", "",
         R"(data/strings/extra/lobby.json: lbServerFull: expected an object with the field "kr")"},
        {"strings/core.json", R"("btStart")", R"("btBegin")",
         "data/strings/core.json: btStart: expected a text in every language"},
        {"spells.json", "\"FireClaws\"", "\"Fire\\u0007\\u00ffClaws\"",
         "data/spells.json: Fire\\x07\u00ffClaws: expected to be named after a spell"},
        {"addresses.json", R"("")", "\"\x01\xFF\"", "data/addresses.json: parse error at line 2"},
    };
    const InstalledCopy game;
    for (const Damage& damage : cases) {
        const std::filesystem::path file = game.data / damage.file;
        const std::string sound = *Files::Read(file);
        std::string damaged = damage.damaged;
        if (damage.sound) {
            const std::size_t place = sound.find(damage.sound);
            // Fails at once when the data no longer contains the text to damage; the case would
            // otherwise have nothing to replace.
            ASSERT_NE(place, sound.npos) << damage.sound;
            // Only the first occurrence changes, in a copy, since the sound text is needed to
            // restore the file. In the health case 12 characters give way to 13.
            damaged = std::string(sound).replace(place, std::string_view(damage.sound).size(), damage.damaged);
        }
        ASSERT_TRUE(Files::Replace(file, damaged));
        const Outcome outcome = game.Start();
        EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr(damage.complaint)));
        EXPECT_EQ(outcome.exitCode, 1) << damage.complaint;
        for (const std::string& line : outcome.lines) {
            // Where char is signed, the bytes of letters beyond ASCII are negative, so the test
            // for more than 0 lets them through while a byte such as 7 is caught.
            EXPECT_TRUE(std::ranges::none_of(line, [](char byte) { return byte > 0 && byte < ' '; })) << line;
            EXPECT_EQ(Printable(line), line);
        }
        ASSERT_TRUE(Files::Replace(file, sound));
    }
}

TEST(CommandLine, EveryDataFileHasAReaderThatChecksItAtLaunch) {
    EXPECT_THAT(Data::CheckAllFiles(), testing::IsEmpty())
        << "give the reader of each of these a DataCheck, so that a damaged file stops the launch, not a match";
}

TEST(CommandLine, TheDriverAnswersEveryMistakeAndGoesOn) {
    const TemporaryFolder folder;
    // One process takes all the commands, so each answer also shows that the mistake before it did
    // not end the game.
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
        {"find Dragon", "no class of component is named Dragon"},
    };
    for (const auto& [command, complaint] : cases) {
        // A command that succeeds yields the default, an empty text, which contains none of the
        // complaints and so fails the case.
        EXPECT_THAT(game.Try(command).value("error", ""), HasSubstr(complaint));
    }
    game.GoToMainMenu();
    // An empty list differs from the error for Dragon above: the class is known, but the main menu
    // holds no component of it.
    EXPECT_THAT(game.Find("EnemyInfo"), testing::IsEmpty()) << "a class with nothing of it now is known";
    EXPECT_THAT(game.Find("NetworkedComponent"), testing::Not(testing::IsEmpty())) << "and so is one derived from";
}

} // namespace
} // namespace Halvesk
