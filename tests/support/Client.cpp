/*
 * Turns a test's wishes into text commands for the driver and checks the JSON answers. Post and
 * Receive come from the subclass; Do, Try and Await build on them, and the other methods mostly go
 * through Do. After a command's answer the new log lines are fetched into log, which Until, Logged
 * and the failure message then search.
 */
#include "support/Client.h"

#include "drive/Words.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Halvesk {
namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

Json Client::Do(const std::string& command) {
    Post(command);
    return Await(command);
}

Json Client::Try(const std::string& command) {
    Post(command);
    Json answer = Json::parse(Receive());
    FetchLog();
    return answer;
}

// The log is fetched before the check, so that a failure's message can quote the lines that led up
// to it.
Json Client::Await(const std::string& command) {
    Json answer = Json::parse(Receive());
    FetchLog();
    return Checked(command, std::move(answer));
}

void Client::Step(float seconds) {
    Do(fmt::format("step {}", seconds));
}

void Client::Until(const std::string& text, float seconds) {
    const auto passOn = [&] {
        while (passedByUntil < log.size()) {
            if (Contains(log[passedByUntil++], text)) {
                return true;
            }
        }
        return false;
    };
    if (!passOn()) {
        Do(fmt::format("until {} {}", Words::Quoted(text), seconds));
        passOn();
    }
}

void Client::Click(const std::string& button) {
    Do("click " + Words::Quoted(button));
}

void Client::Shoot(const Vector3& target, const std::string& slot) {
    Do(fmt::format("shoot {} {} {} {}", target.x, target.y, target.z, slot));
}

void Client::Press(const std::string& action) {
    // Time passes after the press and again after the release, so that the game has run with each
    // value before the next command.
    for (const int value : {1, 0}) {
        Do(fmt::format("input {} {}", action, value));
        Step(0.05f);
    }
}

std::vector<std::string> Client::Texts() {
    return Do("texts")["texts"];
}

bool Client::Shows(const std::string& text) {
    return std::ranges::any_of(Texts(), [&](const std::string& shown) { return Contains(shown, text); });
}

bool Client::HasButton(const std::string& button) {
    const Json buttons = Do("buttons")["buttons"];
    return std::any_of(buttons.begin(), buttons.end(),
                       [&](const Json& each) { return each["name"] == button || each["caption"] == button; });
}

std::vector<FoundObject> Client::Find(const std::string& className) {
    const Json answer = Do("find " + className);
    std::vector<FoundObject> found;
    for (const Json& object : answer["objects"]) {
        const std::array<float, 3> at = object["position"];
        found.push_back({object["path"], {at[0], at[1], at[2]}, object["viewId"]});
    }
    return found;
}

int Client::Logged(const std::string& text) const {
    return static_cast<int>(std::ranges::count_if(log, [&](const std::string& line) { return Contains(line, text); }));
}

// The position is an index into the log and has to go back to 0 with it, or Until would skip the
// first new lines. A fault that was reported before counts as new again.
void Client::ForgetLog() {
    log.clear();
    errors.clear();
    passedByUntil = 0;
}

void Client::GoToMainMenu() {
    Until("Loaded scene: MainMenu");
    Step(1);
    // Closes one window per round and gives up after 8, so a button that never appears cannot hang
    // the test here.
    for (int window = 0; window < 8 && !HasButton("Singleplayer"); ++window) {
        Click("Continue");
    }
}

void Client::EnterMatch(const std::string& map) {
    Click("Singleplayer");
    Click("WithSpells");
    Click(map);
    Click("Start");
    Until("GameController state: Menu");
    Step(1.5f);
}

void Client::StartMatch(const std::string& map) {
    GoToMainMenu();
    EnterMatch(map);
    // EnterMatch has already clicked a Start in the menus; this one is in the match's start
    // window.
    Click("Start");
    // The space after the 1 keeps this from matching wave 10 or 12.
    Until("##### Wave 1 ");
}

Json Client::Checked(const std::string& command, Json answer) const {
    if (answer["ok"] == true) {
        return answer;
    }
    std::string message = fmt::format("{}: {}\nThe log ends:", command, answer["error"].get<std::string>());
    // Quotes at most the last 12 lines: with 30 it starts at index 18, with 5 at index 0. Without
    // the minimum, the unsigned subtraction would wrap around for a short log.
    for (std::size_t i = log.size() - std::min<std::size_t>(log.size(), 12); i < log.size(); ++i) {
        message += "\n  " + log[i];
    }
    throw std::runtime_error(message);
}

// Posts directly instead of through Do, which would fetch the log again without end.
void Client::FetchLog() {
    Post("log");
    const Json answer = Json::parse(Receive());
    for (const Json& line : answer["lines"]) {
        const std::string text = line["text"];
        // A fault in a frame callback repeats in every frame: once is enough to tell.
        if (line["level"] == "fault" && std::ranges::find(log, text) == log.end()) {
            ADD_FAILURE() << "A callback was aborted: " << text;
        } else if (line["level"] == "error") {
            errors.push_back(text);
        }
        // Comes after the search for an earlier copy, which would otherwise find this very line
        // and report no fault.
        log.push_back(text);
    }
}

} // namespace Halvesk
