/*
 * Spaces out the messages of a deathmatch so that each can be read. Kill texts and streak
 * announcements all pass through Queue, whose routines share timeLastText and queuedTextsCount to
 * work out their turns. Streaks travel to every client by a remote call first, and each client
 * then decides whether its own player gets words or an empty turn.
 */
#include "pvp/kills/DeathMatchFloatingTextManager.h"

#include "platform/network/Network.h"
#include "platform/system/Strings.h"
#include "player/PlayerControllerCore.h"
#include "player/PlayersManager.h"
#include "pvp/kills/KillingSpreeController.h"
#include "ui/floating/FloatingTextController.h"
#include "ui/localization/LocalizedStringsCore.h"

namespace Halvesk {

void DeathMatchFloatingTextManager::DeclareCalls(RemoteCalls<DeathMatchFloatingTextManager>& calls) {
    calls.Add<&DeathMatchFloatingTextManager::RPCKillStreakAnnounce>("RPCKillStreakAnnounce", From::Anyone);
}

void DeathMatchFloatingTextManager::Awake() {
    // Lets the first text appear without a wait.
    timeLastText = Time::Now();
    KillingSpreeController::KillingSpreeTierReached.Add(this, &DeathMatchFloatingTextManager::KillStreakAnnounce);
    KillingSpreeController::KillingSpreeEnded.Add(this, &DeathMatchFloatingTextManager::KillStreakOverAnnounce);
}

void DeathMatchFloatingTextManager::AddColorToText(const std::string& infoText, int playerColorIndex,
                                                   const std::string& playerNick) {
    StartRoutine(Queue(infoText + floatingTextController->GetColoredByPlayerMessage(playerNick, playerColorIndex)));
}

void DeathMatchFloatingTextManager::AddColorToText(const std::string& infoText, int firstPlayerColorIndex,
                                                   int secondPlayerColorIndex, const std::string& firstplayerNick,
                                                   const std::string& secondPlayerNick) {
    StartRoutine(Queue(floatingTextController->GetColoredByPlayerMessage(firstplayerNick, firstPlayerColorIndex) +
                       infoText +
                       floatingTextController->GetColoredByPlayerMessage(secondPlayerNick, secondPlayerColorIndex)));
}

// The text is taken by value, because the routine can outlast the string of its caller.
Routine DeathMatchFloatingTextManager::Queue(std::string text) {
    ++queuedTextsCount;
    const float now = Time::Now();
    if (now < timeLastText) {
        // Despite its name, timeLastText is the earliest time for the next text. If a text appears
        // at 10, it becomes 11.7. One queued at 10.5 makes the count 0 and waits 11.7 - 10.5 = 1.2
        // seconds; another at 10.6 makes it 1 and waits 11.7 + 1.7 - 10.6 = 2.8, until 13.4.
        co_await Seconds(timeLastText + static_cast<float>(queuedTextsCount) * textDelay - now);
    }
    timeLastText = Time::Now() + textDelay;
    // Lowered together with the new timeLastText, so that later arrivals count just the texts
    // still ahead of them.
    --queuedTextsCount;
    if (!text.empty()) {
        floatingTextController->ShowMessage(text, killMessageTime, distanceFromPlayer);
    }
}

void DeathMatchFloatingTextManager::KillStreakAnnounce(Ref<PlayerControllerCore> killer, int killcount) {
    Call<&DeathMatchFloatingTextManager::RPCKillStreakAnnounce>(To::All, killer->Name(), killer->PlayerId(), killcount,
                                                                false);
}

void DeathMatchFloatingTextManager::KillStreakOverAnnounce(Ref<PlayerControllerCore> killer, int killcount) {
    Call<&DeathMatchFloatingTextManager::RPCKillStreakAnnounce>(To::All, killer->Name(), killer->PlayerId(), killcount,
                                                                true);
}

void DeathMatchFloatingTextManager::RPCKillStreakAnnounce(Sender, std::string killer, int, int killCount, bool isOver) {
    // Everybody keeps the queue's rhythm; only the streaker reads it.
    const Ref<PlayerControllerCore> local = PlayersManager::Instance()->LocalPlayer();
    // Stays empty for everybody but the streaker, and Queue then takes up a turn without showing
    // anything.
    std::string text;
    if (local && local->Name() == killer) {
        text = isOver ? Format(LocalizedStringsCore::lbYourKillstreakOfKillsIsOver, killCount)
                      : std::to_string(killCount) + LocalizedStringsCore::lbPlayerKillstreak;
    }
    StartRoutine(Queue(std::move(text)));
}

} // namespace Halvesk
