/*
 * Brings two players into one wave match, one in this process and one in another, by stepping the
 * party until a log line, a button or the list of players shows that a stage is reached. A failed
 * ASSERT_TRUE leaves only the helper, not the test that called it.
 */
#include "support/WaveParty.h"

#include "archery/slots/PlayerSpells.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "player/PlayersManager.h"
#include "support/Field.h"
#include "support/PlayerActs.h"

#include <gtest/gtest.h>

namespace Halvesk {

void HostWithFireArcher(InProcessGame& host, Party& party, const std::string& map, const std::string& group,
                        DriverProcess*& guest) {
    // The slot is written into the guest's own data folder before his process starts. The cached
    // spells are then cleared, as the host runs in this process and would otherwise share them.
    Folders::Choose(party.DataDir("Guest"));
    Preferences::Open(Folders::Current().settings / "preferences.txt");
    PlayerSpells::SetSpellSlot(SlotPostion::Top, AbilityType::FireArrow);
    Preferences::Close();
    PlayerSpells::ClearCachedSpellsAndSpellsSlots();

    host.Launch({"--server", party.server.Address(), "--launch", "DirectLaunch:" + map, "--group", group});
    party.Include(host);
    ASSERT_TRUE(party.StepUntil([&] { return host.Logged("state: Menu") > 0 && host.HasButton("Start"); }));
    party.Step(1);
    host.Click("Start");
    guest = &party.Add("Guest", {"--launch", "DirectLaunch:" + map, "--group", group});
    // This pace holds while the guest's process starts and joins, for which 60 is allowed.
    party.pace = 0.3f;
    ASSERT_TRUE(party.StepUntil(
        [&] { return guest->Logged("state: Playing") > 0 && PlayersManager::Instance()->players.size() == 2; }, 60));
    party.Step(2);
    party.pace = 0.1f;
    ClearField();
    party.Step(1);
}

void JoinAsMarian(InProcessGame& guest, Party& party, DriverProcess& host) {
    ASSERT_TRUE(party.StepUntil([&] { return host.HasButton("Start"); }));
    const std::string room = host.Do("room")["name"];
    guest.Launch({"--server", party.server.Address(), "--name", "Marian", "--launch", "JoinToUser:" + room + ":eu"});
    party.Include(guest);
    ASSERT_TRUE(
        party.StepUntil([] { return PlayersManager::Instance() && PlayersManager::Instance()->players.size() == 2; }));
    party.Step(1);
    host.Click("Start");
    // The local player can still be missing, so it is checked before its id is read.
    ASSERT_TRUE(party.StepUntil([&] {
        const Ref<PlayerControllerCore> local = PlayersManager::Instance()->LocalPlayer();
        return guest.Body().HoldsBow() && local && local->PlayerId() == 1;
    }));
    StandStill(host);
    StandStill(guest);
    party.Step(0.5f);
}

} // namespace Halvesk
