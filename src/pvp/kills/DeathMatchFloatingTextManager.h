#pragma once

#include "platform/network/NetworkedComponent.h"

#include <string>

namespace Halvesk {

class FloatingTextController;
class PlayerControllerCore;

/// Puts the texts of a deathmatch in front of the player one after another, and tells a player of his own streaks.
class DeathMatchFloatingTextManager : public NetworkedComponent {
public:
    /// In seconds, and how far in front of the eyes.
    static constexpr float killMessageTime = 2;
    static constexpr float distanceFromPlayer = 2;
    /// The least time between two texts.
    static constexpr float textDelay = 1.7f;

    /// Set by the scene.
    Ref<FloatingTextController> floatingTextController;

    /// The text, then the player's name in the player's colour.
    void AddColorToText(const std::string& infoText, int playerColorIndex, const std::string& playerNick);
    /// The first name, the text, then the second name.
    void AddColorToText(const std::string& infoText, int firstPlayerColorIndex, int secondPlayerColorIndex,
                        const std::string& firstplayerNick, const std::string& secondPlayerNick);
    void KillStreakAnnounce(Ref<PlayerControllerCore> killer, int killcount);
    void KillStreakOverAnnounce(Ref<PlayerControllerCore> killer, int killcount);

    /// Texts waiting, less one.
    int QueuedTextsCount() const { return queuedTextsCount; }

    static void DeclareCalls(RemoteCalls<DeathMatchFloatingTextManager>& calls);

private:
    void Awake() override;

    /// Waits for its turn; an empty text only keeps its place.
    Routine Queue(std::string text);
    void RPCKillStreakAnnounce(Sender sender, std::string killer, int killerColorID, int killCount, bool isOver);

    int queuedTextsCount = -1;
    float timeLastText = 0;
};

} // namespace Halvesk
