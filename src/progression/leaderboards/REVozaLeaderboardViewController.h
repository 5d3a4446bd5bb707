#pragma once

#include "platform/scene/Component.h"
#include "progression/leaderboards/EntryView.h"
#include "progression/leaderboards/REVozaLeaderboardDTOs.h"

#include <vector>

namespace Halvesk {

class Text;

/// The venue's tables: its best entries, and the entries around the player when he is not among them.
class REVozaLeaderboardViewController : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> top10Object;
    std::vector<Ref<EntryView>> top10Entries;
    Ref<SceneObject> rivalsObject;
    std::vector<Ref<EntryView>> rivalsEntries;
    /// Where the best entries stand when they are shown alone.
    Ref<SceneObject> Top10LeaderboardPosition;
    Ref<Text> errorText;
    Ref<SceneObject> loadingIndicator;

    void ShowLeaderboards(const REVozaLeaderboardEntriesResponseDTO& answer);
    void CleanLeaderboardsWindow();
    void ShowLoadingIndicator();
    void OnLeaderboardsError(const std::string& message);

private:
    void Awake() override;
    void Destroyed() override;
};

} // namespace Halvesk
