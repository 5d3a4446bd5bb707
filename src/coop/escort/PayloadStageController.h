#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/scene/SceneService.h"

#include <optional>
#include <vector>

namespace Halvesk {

class MatchSceneController;
class PayloadFloatingTextsController;
class PayloadGate;
class PayloadStageChanger;
class TeleportCollider;

/// One stretch of the road: the platforms that players use meanwhile, and the gate that ends it.
struct PayloadStage {
    std::vector<Ref<TeleportCollider>> teleports;
    Ref<PayloadGate> gate;

    Ref<PayloadGate> Gate() const { return gate; }
};

/// Which stage of the escort is under way. The master moves it on, a stage for each wave that ends; the others
/// follow its stream, and each client then changes its own platforms and scenes.
class PayloadStageController : public NetworkedComponent {
public:
    /// When the last stage's gate opens.
    Event<> OnLastStageFinished;
    Event<int> OnStageChanged;

    // Set by the scene.
    Ref<Halvesk::MatchSceneController> matchSceneController;
    /// In road order.
    std::vector<PayloadStage> payloadStages;
    Ref<PayloadStageChanger> payloadStageChanger;
    Ref<PayloadFloatingTextsController> payloadFloatingTextsController;

    /// The registered one, else the one the loaded scenes hold.
    static Ref<PayloadStageController> Instance();

    const std::vector<PayloadStage>& PayloadStages() const { return payloadStages; }
    int MaxStageIndex() const { return static_cast<int>(payloadStages.size()) - 1; }
    /// -1 until the first stage starts.
    int CurrentStageIndex() const { return currentStageIndex; }
    /// Moves to that stage; an index outside the stages, or the current one, is ignored.
    void SetCurrentStageIndex(int value);
    /// Empty before the first stage.
    const PayloadStage* CurrentStage() const;
    /// The stage before the last change; empty until a change from a stage.
    const PayloadStage* LastStage() const;

    /// For the master, unless the scene is being left.
    void StartStage(int stageIndex);

private:
    void Awake() override;
    void Destroyed() override;
    void Exchange(Stream& stream) override;

    void CallOnLastStageFinished() { OnLastStageFinished(); }
    void StartStageAction(int endedWaveIndex) { StartStage(endedWaveIndex + 1); }

    static inline Ref<PayloadStageController> instance;

    int currentStageIndex = -1;
    std::optional<int> lastStageIndex;
};

} // namespace Halvesk
