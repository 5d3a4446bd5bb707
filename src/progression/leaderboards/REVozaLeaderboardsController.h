#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "progression/leaderboards/REVozaLeaderboardDTOs.h"

#include <string>

namespace Halvesk {

class LeaderboardNameGetter;

/// The arcade venue's web leaderboard: posts each result, and a 0-point entry to fetch the tables, to the venue's
/// service. One lives for the whole process; a later one removes itself.
class REVozaLeaderboardsController : public Component {
public:
    /// The venue service's address. Empty fails every post at once.
    std::string apiUrl;
    Ref<LeaderboardNameGetter> leaderboardNameGetter;

    /// Each answer, in the order they come.
    static inline Event<const REVozaLeaderboardEntriesResponseDTO&> OnDataSaved;
    static inline Event<const std::string&> OnWWWError;

    /// Who is playing, as far as the venue's rows are concerned: new in each process and for each new name.
    static const std::string& LocalPlayerGUID() { return playerGUID; }
    static void GenerateNewPlayerGUID();

    /// The one registered, or else the first in the loaded scenes.
    static Ref<REVozaLeaderboardsController> Instance();
    /// Posts the result for the current map and mode; nothing without a board for them or without an instance.
    static void Save(int score, const std::string& playerName, int waveNumber);
    void Save(const REVozaLeaderboardEntryDTO& entry);

private:
    void Awake() override;
    void Destroyed() override;
    Routine Post(REVozaLeaderboardEntryDTO entry);

    static std::string playerGUID;
    static inline Ref<REVozaLeaderboardsController> instance;
};

} // namespace Halvesk
