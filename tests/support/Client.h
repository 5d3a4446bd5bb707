#pragma once

#include "platform/math/Pose.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Halvesk {

using Json = nlohmann::ordered_json;

struct FoundObject {
    std::string path;
    Vector3 position;
    int viewId;
};

/// One player's game, as a test commands it through the driver. A command that fails throws, which ends the test with
/// the reason and the end of the log; an aborted callback fails the test.
class Client {
public:
    virtual ~Client() = default;

    /// Any command of docs/driver.md. Try returns a failure's answer instead of throwing.
    Json Do(const std::string& command);
    Json Try(const std::string& command);

    void Step(float seconds);
    /// Runs until the log has the text, after the line that the last Until found.
    void Until(const std::string& text, float seconds = 10);
    void Click(const std::string& button);
    /// Returns when the arrow has left the bow.
    void Shoot(const Vector3& target, const std::string& slot = "");
    /// Presses an action, such as "menu", and lets go.
    void Press(const std::string& action);

    std::vector<std::string> Texts();
    /// Whether a text that is shown contains this.
    bool Shows(const std::string& text);
    /// By caption or by name.
    bool HasButton(const std::string& button);
    std::vector<FoundObject> Find(const std::string& className);

    /// Everything logged since launch.
    const std::vector<std::string>& Log() const { return log; }
    int Logged(const std::string& text) const;
    /// The lines among them that were logged as errors.
    const std::vector<std::string>& Errors() const { return errors; }
    void ForgetLog();

    // The ways through the menus that most tests take.
    /// From launch, past the first-start windows.
    void GoToMainMenu();
    /// From the main menu to the start window of a single-player match.
    void EnterMatch(const std::string& map = "ElvenTown");
    /// From launch to the first wave.
    void StartMatch(const std::string& map = "ElvenTown");

    /// The two halves of a command, for stepping several processes at once.
    virtual void Post(const std::string& command) = 0;
    Json Await(const std::string& command);

protected:
    virtual std::string Receive() = 0;

private:
    Json Checked(const std::string& command, Json answer) const;
    void FetchLog();

    std::vector<std::string> log;
    std::vector<std::string> errors;
    std::size_t passedByUntil = 0;
};

} // namespace Halvesk
