#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "pvp/tournament/TournamentPlayer.h"

#include <vector>

namespace Halvesk {

class Text;

/// One row of a tournament's standings: place, name, stage, kills and deaths, and a mark of how the player stands.
class TournamentTopPlayerSpot : public Component {
public:
    // Set by the template. The totals may be absent.
    Ref<Text> rankSpot;
    Ref<Text> playerNameSpot;
    Ref<Text> playerStageSpot;
    Ref<Text> playerKillsSpot;
    Ref<Text> playerDeathsSpot;
    Ref<Text> playerTotalKillsSpot;
    Ref<Text> playerTotalDeathsSpot;
    Ref<SceneObject> qualifiedSprite;
    Ref<SceneObject> unqualifiedSprite;
    Ref<SceneObject> goldMedal;
    Ref<SceneObject> silverMedal;
    Ref<SceneObject> bronzeMedal;
    Color remotePlayerColor;
    Color localPlayerColor;
    Color remoteNotQualifiedPlayerColor;
    Color localNotQualifiedPlayerColor;

    void SetTopPlayerSpotInMainMenu(int rank, const std::string& playerName, const std::string& stage,
                                    const std::string& kills, const std::string& deaths, bool isFinalResult,
                                    bool isLocal);
    void SetTopPlayerSpot(int rank, const TournamentPlayer& player, bool isLocal);
    void SetSpotBlank();
    void SetStatusSpotBlank();
    void ShowMedal(int rank, bool isMainMenu);

private:
    std::vector<Ref<Text>> Texts() const;
};

/// The standings of a running tournament, a page of rows at a time, as the host last sent them.
class TournamentLeaderboardGUIController : public Component {
public:
    /// Set by the scene: the rows of one page.
    std::vector<Ref<TournamentTopPlayerSpot>> playerSpotList;

    const std::vector<TournamentPlayerRef>& Players() const { return tournamentPlayerList; }
    int TopPlayerIndex() const { return topPlayerIndex; }
    /// A place past the last player is refused.
    void SetTopPlayerIndex(int index);
    void ShowLeaderboard(const std::vector<TournamentPlayerRef>& players);
    void ReactOnPressNextButton();
    void ReactOnPressPreviousButton();

private:
    void Awake() override;
    void Draw();

    std::vector<TournamentPlayerRef> tournamentPlayerList;
    int topPlayerIndex = 0;
    int maxPlayersInTopList = 0;
};

} // namespace Halvesk
