/*
 * Posts a result to the venue's leaderboard and passes on the answer. The static Save finds the
 * one controller, builds the entry and hands it to a routine, which waits for the web transfer. A
 * finished routine raises either OnWWWError with a message or OnDataSaved with the parsed answer.
 * The controller persists across scenes, and the player's id is static, shared by all posts until
 * a new one is generated.
 */
#include "progression/leaderboards/REVozaLeaderboardsController.h"

#include "foundation/settings/SettingsUtility.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Log.h"
#include "platform/web/Web.h"
#include "progression/leaderboards/Guid.h"
#include "progression/leaderboards/LeaderboardNameGetter.h"

namespace Halvesk {
namespace {

/// What may be logged of a post or its answer: the venue's code is for its games and its service alone.
std::string Masked(std::string text, const std::string& code) {
    // The mask is as long as the code, so "x AB12 y" becomes "x **** y". An empty code must skip
    // the loop: it would be found at the same position again without end. The search resumes after
    // the mask, so masked text is not matched again.
    const std::string mask(code.size(), '*');
    for (std::size_t at = code.empty() ? std::string::npos : text.find(code); at != std::string::npos;
         at = text.find(code, at + mask.size())) {
        text.replace(at, code.size(), mask);
    }
    return text;
}

} // namespace

std::string REVozaLeaderboardsController::playerGUID = NewGuid();

void REVozaLeaderboardsController::GenerateNewPlayerGUID() {
    // Later posts carry the new id, while a post already under way keeps the id copied into its
    // entry.
    playerGUID = NewGuid();
    Log::Info("New player GUID: {}", playerGUID);
}

Ref<REVozaLeaderboardsController> REVozaLeaderboardsController::Instance() {
    // The scene search covers calls made before Awake has set the instance.
    return instance ? instance : Scenes::Find<REVozaLeaderboardsController>();
}

void REVozaLeaderboardsController::Awake() {
    // A second controller, such as one in a scene loaded later, removes its own object and leaves
    // the first in charge.
    if (instance && instance.Get() != this) {
        Object().Destroy();
        return;
    }
    instance = Ref<REVozaLeaderboardsController>(this);
    Scenes::MakePersistent(Object());
}

void REVozaLeaderboardsController::Destroyed() {
    // A duplicate is destroyed too, and it must not clear the reference to the controller that
    // stays.
    if (instance.Get() == this) {
        instance = {};
    }
}

void REVozaLeaderboardsController::Save(int score, const std::string& playerName, int waveNumber) {
    const Ref<REVozaLeaderboardsController> controller = Instance();
    if (!controller) {
        Log::Warning("There is no venue leaderboard to post to");
        return;
    }
    const std::optional<std::string> board =
        controller->leaderboardNameGetter ? controller->leaderboardNameGetter->GetLeaderboardName() : std::nullopt;
    // This case and a missing controller are only logged; OnWWWError is not raised for them.
    if (!board) {
        Log::Warning("No leaderboard for this map and mode");
        return;
    }
    const std::string& code = SettingsUtility::LocalServerCode();
    // MapName carries the board's name from the name getter, and a missing venue code is replaced
    // by a fixed text.
    controller->Save({.ParkCode = code.empty() ? "LocalServerCodeNotSet" : code,
                      .PlayerGuid = playerGUID,
                      .Score = score,
                      .PlayerName = playerName,
                      .MapName = *board,
                      .WaveNumber = waveNumber});
}

void REVozaLeaderboardsController::Save(const REVozaLeaderboardEntryDTO& entry) {
    StartRoutine(Post(entry));
}

// The entry is taken by value because the routine goes on after Save has returned, when a
// reference to its argument would dangle.
Routine REVozaLeaderboardsController::Post(REVozaLeaderboardEntryDTO entry) {
    if (apiUrl.empty()) {
        const std::string error = "no address is set for the venue's leaderboard";
        Log::Warning("Error during downloading leaderboards: {}", error);
        OnWWWError(error);
        co_return;
    }
    const std::shared_ptr<WebTransfer> transfer = Web::Start({.method = WebMethod::Post,
                                                              .url = apiUrl,
                                                              .headers = {{"Content-Type", "application/json"}},
                                                              .body = entry.Body()});
    co_await Until([&transfer] { return transfer->IsDone(); });
    const WebResponse& response = transfer->Response();
    // A failed transfer and an unreadable answer end in the same text, so one branch below reports
    // both. Parse runs only when the transfer gave no error.
    std::string error = response.error;
    REVozaLeaderboardEntriesResponseDTO answer;
    if (error.empty()) {
        try {
            answer = REVozaLeaderboardEntriesResponseDTO::Parse(response.body);
        } catch (const std::exception& failure) {
            error = std::string("the answer cannot be read: ") + failure.what();
        }
    }
    if (!error.empty()) {
        Log::Warning("Error during downloading leaderboards: {}", error);
        OnWWWError(error);
        co_return;
    }
    // Both texts can contain the venue's code, so they are masked with the code this entry was
    // sent with.
    Log::Info("Data saved: {}, response: {}", Masked(entry.Body(), entry.ParkCode),
              Masked(response.body, entry.ParkCode));
    OnDataSaved(answer);
}

} // namespace Halvesk
