#pragma once

#include "platform/network/NetworkedComponent.h"

#include <string>
#include <string_view>

namespace Halvesk {

class PlayerColorSetter;
class PlayerDeathControllerCore;
class PlayerModelFadingController;
class TeleportPlatformHolder;
class VoiceChatPlayerController;

/// One player of a match, as game modes, scoreboards, enemies and spells see it on every client.
class PlayerControllerCore : public NetworkedComponent {
public:
    /// The `PlayerId` of a player without a colour slot.
    static constexpr int NoPlayerId = -1;

    static inline Event<> OnPlayerKillsNumberChange;
    static inline Event<> OnPlayerDeathsNumberChange;
    static inline Event<> OnPlayerNameChange;
    static inline Event<> OnPlayerScoreNumberChange;
    static inline Event<> OnPlayerLevelUpdated;
    /// The object was enabled.
    static inline Event<Ref<PlayerControllerCore>> OnPlayerJoined;
    /// The object has been initialised with its player.
    static inline Event<Ref<PlayerControllerCore>> OnPlayerAwake;
    /// The object was disabled.
    static inline Event<Ref<PlayerControllerCore>> OnPlayerRemoved;

    /// Raised on the owner only.
    Event<> OnLocalPlayerKillsNumberChange;
    Event<> OnLocalPlayerDeathsNumberChange;

    Ref<PlayerDeathControllerCore> playerDeathController;

    virtual const std::string& Name() const = 0;
    virtual void SetName(const std::string& name) = 0;
    /// The colour slot.
    virtual int PlayerId() const = 0;
    virtual void SetPlayerId(int id) = 0;
    virtual Ref<Halvesk::PlayerColorSetter> PlayerColorSetter() const = 0;
    virtual void SetPlayerColorSetter(Ref<Halvesk::PlayerColorSetter> setter) = 0;
    virtual float Score() const = 0;
    virtual void SetScore(float value) = 0;
    /// Kills.
    virtual int Hits() const = 0;
    virtual void SetHits(int value) = 0;
    virtual int Deaths() const = 0;
    virtual void SetDeaths(int value) = 0;
    virtual float Level() const = 0;
    virtual void SetLevel(float value) = 0;
    /// The owner has removed its networked objects at the end of a match.
    virtual bool Disposed() const = 0;
    virtual void SetDisposed(bool value) = 0;
    /// Breaks ties on the scoreboard: a later hit has a higher value.
    virtual int OrderOfLastHit() const = 0;
    virtual void SetOrderOfLastHit(int value) = 0;
    virtual bool IsPlayerDead() const = 0;
    virtual Ref<Halvesk::VoiceChatPlayerController> VoiceChatPlayerController() const = 0;
    virtual Ref<Halvesk::TeleportPlatformHolder> TeleportPlatformHolder() const = 0;
    /// What a teleport moves.
    virtual Ref<SceneObject> PlayerRig() const = 0;
    virtual Ref<Halvesk::PlayerModelFadingController> PlayerModelFadingController() const = 0;
    virtual Ref<SceneObject> HeadTransform() const = 0;

    /// The order of every scoreboard: more hits, fewer deaths, the later last hit, then the name. A negative result
    /// puts player one first.
    static int ComparePlayers(const PlayerControllerCore& playerOne, const PlayerControllerCore& playerTwo);
    static int ComparePlayers(float playerOneHits, float playerTwoHits, float playerOneDeaths, float playerTwoDeaths,
                              int playerOneLastHitOrder, int playerTwoLastHitOrder, std::string_view playerOneName,
                              std::string_view playerTwoName);
};

} // namespace Halvesk
