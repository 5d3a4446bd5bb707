#pragma once

#include "platform/network/NetworkedComponent.h"
#include "ui/indicators/InteractableItemIcon.h"

namespace Halvesk {

class CatapultController;
class MicrophoneController;
class PickableInteracter;
class PickableItemHandleController;
class SalvaPlayerMicrophoneController;
class SpecialSoundEffects;

/// The war horn on its rack. Its holder raises it to the mouth and blows, and every loaded catapult linked to it
/// throws; then it is spent until the next wave. The master keeps the spent mark.
class SalvaHandleController : public NetworkedComponent, public IWithIcon {
public:
    static inline Event<Ref<SalvaHandleController>> OnHornTaken;
    static inline Event<Ref<SalvaHandleController>> OnHornCloseToHead;
    static inline Event<Ref<SalvaHandleController>> OnSalvaClose;
    static inline Event<Ref<SalvaHandleController>> OnHornWasUsed;
    static inline Event<Ref<SalvaHandleController>> OnMicrophoneNotConnected;

    // Set by the scene.
    Ref<PickableInteracter> pickableInteracter;
    Ref<PickableItemHandleController> pickableItemHandleController;
    std::vector<Ref<CatapultController>> catapults;
    /// Marks where the volley lands, for the holder while the horn is ready.
    Ref<SceneObject> aimArea;
    Ref<SpecialSoundEffects> soundEffect;
    Ref<MicrophoneController> microphoneController;
    float delayTimeAfterPick = 0.5f;

    int TakerID() const;
    bool IsInCorrectPosition() const { return isInCorrectPosition; }
    bool WasUsed() const { return wasUsed; }
    void SetWasUsed(bool used);
    /// Whether the local player holds it.
    bool IsHeldHere() const;
    bool ShouldDisplayIcon() const override;

    /// From the horn's head trigger.
    void HornCloseToHead();
    void HornAwayFromHead();

    static void DeclareCalls(RemoteCalls<SalvaHandleController>& calls);

private:
    void Enabled() override;
    void Disabled() override;
    void Exchange(Stream& stream) override;

    void NewWave();
    void HornTaken();
    void HornLeft();
    void SetUp(bool withWait);
    Routine ReadyAfterWait();
    Routine UsedAfterWait();
    void Ready();
    void Loud(Ref<SalvaPlayerMicrophoneController> microphone);
    void Used(Ref<SceneObject> hand);
    void TryToFire();

    void SendWasUsedtoMaster(Sender sender);

    bool isInCorrectPosition = false;
    bool wasUsed = false;
    /// This client has blown the horn and waits for the master's mark.
    bool hasFiredHere = false;
};

/// The trigger on the horn that meets its holder's head.
class HeadColliderController : public Component {
public:
    static inline Event<> OnHornHeadTriggerEnter;
    static inline Event<> OnHornHeadTriggerExit;

    Ref<SalvaHandleController> salvaHandleController;

    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;

private:
    bool IsTakersHead(const Collider& other) const;
};

} // namespace Halvesk
