/*
 * Keeps one player's name, colour slot, score, kills, deaths and tie-break order as plain fields
 * and exposes them through the virtual interface of PlayerControllerCore, so scoreboards and
 * managers can work with the base class alone. Level, the disposed flag and the colour setter are
 * simply assigned here, while the other setters are defined out of line. The network and lifecycle
 * hooks are private overrides, reached through the base class and not by callers of this one.
 */
#pragma once

#include "player/PlayerControllerCore.h"

#include <optional>

namespace Halvesk {

class Camera;
class FloatTextCanvas;
class HandsDominanceSwitcher;
class PlayerDeathController;
class MeshRenderer;
class SpellSelectController;
class TeleportCollider;

/// The player object. It streams the player's standing to every copy, and on the owner it switches the hands between
/// controllers, bow and gestures as pauses, deaths and the end of the match come and go.
class PlayerController : public PlayerControllerCore {
public:
    // Static, so one subscription hears about any player object; the argument tells which one.
    static inline Event<Ref<PlayerControllerCore>> OnPlayerIdSet;

    // Set by the template.
    Ref<FloatTextCanvas> playerNameText;
    // The Halvesk:: prefix is needed: inside this class the bare name finds the accessor function
    // of the same name and not the type. The same holds for the other members written this way.
    Ref<Halvesk::TeleportPlatformHolder> teleportPlatformHolder;
    Ref<SceneObject> playerRig;
    Ref<Halvesk::VoiceChatPlayerController> voiceChatPlayerController;
    Ref<SceneObject> headTransform;
    Ref<Halvesk::PlayerColorSetter> playerColorSetter;
    Ref<MeshRenderer> helmetMeshRenderer;
    Ref<SpellSelectController> spellSelectController;
    Ref<SpellSelectController> leftHandedSpellSelectController;
    Ref<HandsDominanceSwitcher> handsDominanceSwitcher;
    Ref<Halvesk::PlayerModelFadingController> playerModelFadingController;

    // Hands out a reference to the field, so a caller that needs the old name after a SetName must
    // take a copy first.
    const std::string& Name() const override { return playerName; }
    void SetName(const std::string& name) override;
    int PlayerId() const override { return playerId; }
    void SetPlayerId(int id) override;
    Ref<Halvesk::PlayerColorSetter> PlayerColorSetter() const override { return playerColorSetter; }
    void SetPlayerColorSetter(Ref<Halvesk::PlayerColorSetter> setter) override { playerColorSetter = setter; }
    float Score() const override { return score; }
    void SetScore(float value) override;
    // Hits and kills are the same number: the interface says hits, the field says kills.
    int Hits() const override { return kills; }
    void SetHits(int value) override;
    int Deaths() const override { return deaths; }
    void SetDeaths(int value) override;
    float Level() const override { return level; }
    // Stores the value without raising OnPlayerLevelUpdated.
    void SetLevel(float value) override { level = value; }
    bool Disposed() const override { return disposed; }
    // PlayersManager::AllPlayersWereDisposed reads this flag from the registered players.
    void SetDisposed(bool value) override { disposed = value; }
    int OrderOfLastHit() const override { return orderOfLastHit; }
    void SetOrderOfLastHit(int value) override;
    bool IsPlayerDead() const override;
    Ref<Halvesk::VoiceChatPlayerController> VoiceChatPlayerController() const override {
        return voiceChatPlayerController;
    }
    Ref<Halvesk::TeleportPlatformHolder> TeleportPlatformHolder() const override { return teleportPlatformHolder; }
    Ref<SceneObject> PlayerRig() const override { return playerRig; }
    Ref<Halvesk::PlayerModelFadingController> PlayerModelFadingController() const override {
        return playerModelFadingController;
    }
    Ref<SceneObject> HeadTransform() const override { return headTransform; }

    // Typed as the class that adds Die and the two initialisers, whereas the inherited
    // playerDeathController field is typed as the core class.
    Ref<Halvesk::PlayerDeathController> PlayerDeathController() const;
    /// Absent outside tournament rooms.
    const std::optional<std::string>& TournamentPersistentID() const { return tournamentPersistentID; }
    Ref<TeleportCollider> ActualTeleportPlatform() const;
    bool CanCastSpells() const;
    void SetCanCastSpells(bool canCast);
    int GetPlayerToThrowAtObjectID() const;

    void InitializeWithPlayer();
    void InitializeWithoutPlayer();
    void SetReferences(Ref<Halvesk::PlayerDeathController> deathController);
    void SetPlayerNameTextVisibility(bool shouldBeVisible);

    void ActivateControllers();
    void ActivateBow();
    void ActivateGestures();

private:
    void Awake() override;
    void Enabled() override;
    void Disabled() override;
    void Update() override;
    void Exchange(Stream& stream) override;

    void InitializeOwner();
    void ReceivePlayerId(int id);
    void RespawnPlayer();
    void ResumeAfterPause();
    void StrayFromPlatform();
    void ReturnToPlatform();
    void SetGameOver();
    void LeaveMatch();
    Routine DisposeWhenFadedOut();

    // Starts at -1, so a player still waiting for a slot is not mistaken for the owner of slot 0.
    int playerId = NoPlayerId;
    std::optional<std::string> tournamentPersistentID;
    std::string playerName;
    bool haveDisabledCameraForBot = false;
    float score = 0;
    int deaths = 0;
    int kills = 0;
    // Compared once kills and deaths are equal; the higher value ranks first.
    int orderOfLastHit = 0;
    Ref<Camera> cachedCamera;
    bool isGameOver = false;
    /// How many platform warnings the head is in: they overlap at the corners.
    int warningsEntered = 0;
    bool disposed = false;
    float level = 0;
};

} // namespace Halvesk
