/*
 * Plays group matches with this process as one client and driver processes as the others, then
 * compares what each of them shows, logs and holds. The fixture gives the clients the same group
 * options and steps them through one party, so a test acts in one client, steps the party and asks
 * another. The order of arrival matters: a client that opens the room is its master, and the
 * others catch up from it. Forged calls go out through the views of real game objects.
 */
#include "app/GameSenses.h"
#include "archery/bow/BowController.h"
#include "archery/slots/SpellSelectController.h"
#include "archery/slots/SpellsGUI.h"
#include "archery/spells/Spells.h"
#include "content/templates/enemies/AxeTemplate.h"
#include "content/templates/enemies/EnemyTemplates.h"
#include "coop/gate/GateController.h"
#include "coop/gate/HordeController.h"
#include "enemies/identity/EnemyInfo.h"
#include "enemies/movement/EnemyMovementController.h"
#include "foundation/match/MatchSceneController.h"
#include "foundation/match/OnJoinPositionSynchronizer.h"
#include "foundation/match/OnJoinSynchronizerController.h"
#include "foundation/match/OnPlayerJoinSynchronizer.h"
#include "foundation/match/PlayersColorsController.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/storage/Files.h"
#include "player/PlayerController.h"
#include "player/PlayerControllerCore.h"
#include "player/PlayersManager.h"
#include "progression/equipment/EquipmentChanger.h"
#include "progression/statistics/GameOverStatsDisplayer.h"
#include "progression/storage/SaveRecord.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "ui/localization/LocalizedStringsCore.h"

#include <set>

namespace Halvesk {
namespace {

using testing::IsEmpty;

/// Sends the game's calls under their names, as a client that does not keep the rules would.
struct RuleBreaker : NetworkedComponent {
    // The bodies are empty, since the calls are here to be sent. The number keeps handlers with
    // equal parameters apart: closeGame, loadLevel and dropGold take nothing, and without it they
    // would be one function whose pointer could not stand for three names.
    template <int Call, class... Values>
    void Handle(Values...) {}

    static constexpr auto closeGame = &RuleBreaker::Handle<0>;
    static constexpr auto loadLevel = &RuleBreaker::Handle<1>;
    static constexpr auto dropGold = &RuleBreaker::Handle<2>;
    static constexpr auto setPlayerId = &RuleBreaker::Handle<3, int>;
    static constexpr auto requestSync = &RuleBreaker::Handle<4, Ref<NetworkPlayer>>;
    static constexpr auto moveOrc = &RuleBreaker::Handle<5, Vector3, Quaternion, Vector3>;
    static constexpr auto report =
        &RuleBreaker::Handle<6, int, std::string, int, int, int, int, int, float, float, float, int>;
    static constexpr auto axeInHead = &RuleBreaker::Handle<7, int, Quaternion>;

    static void DeclareCalls(RemoteCalls<RuleBreaker>& calls) {
        calls.Add<closeGame>("RPCCloseGame", From::Anyone);
        calls.Add<loadLevel>("RequestLoadLevel", From::Anyone);
        calls.Add<dropGold>("RpcDropGold", From::Anyone);
        calls.Add<setPlayerId>("RpcSetLocalPlayerId", From::Anyone);
        calls.Add<requestSync>("RPCSynchronizeRequest", From::Anyone);
        calls.Add<moveOrc>("RPCSsynchronizeTransform", From::Anyone);
        calls.Add<report>("RPCPassDataToMaster", From::Anyone);
        calls.Add<axeInHead>("RpcSetAxeParentToHead", From::Anyone);
    }
};

/// The game in this process and others, whom a group launch brings into one room.
class GroupMatchTest : public GameTest {
protected:
    // Works on a copy of the options, because the driver processes are started with the same list.
    // The game is launched before the party includes it.
    void JoinGroup() {
        std::vector<std::string> arguments = groupLaunch;
        arguments.insert(arguments.end(), {"--server", party.server.Address(), "--name", "Will"});
        Launch(arguments);
        party.Include(*this);
    }

    // Counts the players as the given client sees them, itself among them, and wants the exact
    // number. The extra steps run even when the wait has failed, so the result has to be checked.
    [[nodiscard]] bool AwaitPlayers(Client& client, std::size_t count) {
        const bool areThere = party.StepUntil([&] { return client.Find("PlayerController").size() == count; });
        party.Step(2);
        return areThere;
    }

    /// Returns the master, whose match has orcs on the road.
    DriverProcess& JoinLate() {
        // Robin comes first and so holds the room and colour 0. He waits for two orcs because a
        // test compares the first two. The checks are EXPECT, as ASSERT cannot be used in a
        // function that returns a value.
        DriverProcess& master = party.Add("Robin", groupLaunch);
        EXPECT_TRUE(AwaitPlayers(master, 1));
        master.Click("Start");
        EXPECT_TRUE(party.StepUntil([&] { return master.Find("EnemyInfo").size() >= 2; }, 60));
        JoinGroup();
        EXPECT_TRUE(AwaitPlayers(*this, 2));
        return master;
    }

    // Looked up anew at each call, so after Robin has left and Tuck has come it means Tuck. It
    // needs another player in the room.
    static PlayerControllerCore& OtherPlayer() { return *PlayersManager::Instance()->otherPlayers.at(0); }

    const std::vector<std::string> groupLaunch{"--launch", "Party:ElvenTown", "--group", "77"};
    Party party;
};

TEST_F(GroupMatchTest, ALatecomerIsBroughtUpToDateAndCanTakeOver) {
    DriverProcess& master = JoinLate();
    EXPECT_EQ(Do("room")["name"], "77");
    EXPECT_TRUE(OnJoinSynchronizerController::Instance()->IsGameSynchronized());
    EXPECT_EQ(PlayersManager::Instance()->LocalPlayer()->PlayerId(), 1);
    EXPECT_EQ(master.Logged("##### Player Will joined the game #####"), 1);

    const auto handshake = OtherPlayer().Get<OnPlayerJoinSynchronizer>();
    handshake->StartRequesting();
    party.Step(5);
    EXPECT_TRUE(handshake->HasReceivedDataFromOwner());
    const std::vector<FoundObject> orcs = master.Find("EnemyInfo");
    // Both positions are taken without a step in between. The tolerance of 2 allows for this
    // client's copy trailing the master's walking orc.
    for (const FoundObject& orc : std::span(orcs).first(2)) {
        EXPECT_THAT(Network::FindView(orc.viewId)->Object().Position(), IsNear(orc.position, 2));
    }

    master.Press("menu");
    master.Click("Quit");
    master.Click("Yes");
    ASSERT_TRUE(party.StepUntil([&] { return Logged("##### Player Robin left the game #####") == 1; }));
    EXPECT_TRUE(Network::IsMaster());
    DriverProcess& tuck = party.Add("Tuck", groupLaunch);
    ASSERT_TRUE(AwaitPlayers(*this, 2));
    EXPECT_EQ(OtherPlayer().PlayerId(), 0) << "the leaver's colour is free again";

    // One slot below the colours and one above them. Each is sent to Tuck and also set on this
    // client's own player. Tuck must keep colour 0, and the empty error lists below show that
    // neither process stumbled over the number.
    for (const int slot : {-2, 99}) {
        PlayersColorsController::Instance()->View()->Call<RuleBreaker::setPlayerId>(To::Others, slot);
        PlayersManager::Instance()->LocalPlayer()->SetPlayerId(slot);
        party.Step(0.5f);
        EXPECT_EQ(OtherPlayer().PlayerId(), 0) << "there is no colour " << slot;
    }
    EXPECT_THAT(tuck.Errors(), IsEmpty());
    EXPECT_FALSE(master.Shows(LocalizedStringsCore::lbYouWereDisconnected));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(GroupMatchTest, AnOrdinaryPlayerCannotSpeakForTheMasterOrForOthers) {
    DriverProcess& master = JoinLate();
    const FoundObject orc = master.Find("EnemyInfo").at(0);
    NetworkView& orcView = *Network::FindView(orc.viewId);
    NetworkView& match = *OnJoinSynchronizerController::Instance()->View();
    // The view says whom a report is about, while the actor and the name are what it claims. This
    // client is actor 2, so a report on Robin's view with 2, or on its own view with 1, is forged,
    // and its own view with 2 is honest.
    const auto sendReport = [](PlayerControllerCore& about, int actor, const char* name) {
        about.View()->Call<RuleBreaker::report>(To::Others, actor, name, 0, 0, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0);
    };
    // The answer is dropped. The check at the end concerns what the master sends from here on, not
    // the synchronizing that went with this client's joining.
    master.Do("sent");

    match.Call<RuleBreaker::closeGame>(To::Others);
    match.Call<RuleBreaker::loadLevel>(To::Others);
    match.Call<RuleBreaker::requestSync>(To::Others, Network::Master());
    PlayersColorsController::Instance()->View()->Call<RuleBreaker::setPlayerId>(To::Others, 3);
    orcView.Call<RuleBreaker::dropGold>(To::Others);
    orcView.Call<RuleBreaker::moveOrc>(To::Others, Vector3{0, 500, 0}, Quaternion{}, Vector3{});
    sendReport(OtherPlayer(), 2, "Forged");
    sendReport(*PlayersManager::Instance()->LocalPlayer(), 1, "Forged");
    // Nor close the room, nor bring orcs of its own.
    RoomPropertiesController::SetGameState(GameStates::Closing);
    Network::CurrentRoom()->SetOpen(false);
    const int forgedOrc = Network::Instantiate(EnemyTemplates().back().Name())->Get<NetworkView>()->Id();
    // The honest report goes last and marks the end of the forgeries. Once the master has logged
    // it, the absence of the others' effects means that they were refused. Without this wait the
    // checks below could pass merely because nothing had arrived yet.
    sendReport(*PlayersManager::Instance()->LocalPlayer(), 2, "Honest");
    ASSERT_TRUE(party.StepUntil([&] { return master.Logged("Entry received: 2 Honest") == 1; }));
    party.Step(1);

    EXPECT_EQ(master.Do("room")["properties"][RoomKeys::gameState], static_cast<int>(GameStates::Playing));
    for (const FoundObject& enemy : master.Find("EnemyInfo")) {
        EXPECT_NE(enemy.viewId, forgedOrc);
    }

    EXPECT_EQ(master.Logged("Forged"), 0);
    EXPECT_EQ(master.Logged("Going to Main Menu"), 0);
    // The one load is the master's own at launch; a second would mean that he had obeyed the
    // forged request.
    EXPECT_EQ(master.Logged("Load: ElvenTown"), 1);
    EXPECT_EQ(master.Logged("Player gets"), 0);
    EXPECT_THAT(master.Do("sent").dump(), testing::Not(testing::HasSubstr("RPCSetGameStateToSynchronized")));
    EXPECT_EQ(OtherPlayer().PlayerId(), 0);
    // The orc walks on meanwhile, hence the wide tolerance of 30. The forged transform would have
    // put it at a height of 500, far outside that.
    EXPECT_THAT(master.Find("EnemyInfo").at(0).position, IsNear(orc.position, 30));
}

TEST_F(GroupMatchTest, OnlyItsVictimSaysWhereAnAxeHasStruck) {
    // Here this client opens the room, so the test shows that even its master cannot decide for
    // the victim.
    JoinGroup();
    ASSERT_TRUE(AwaitPlayers(*this, 1));
    DriverProcess& marian = party.Add("Marian", groupLaunch);
    ASSERT_TRUE(AwaitPlayers(marian, 2));
    NetworkView& axe =
        *Network::InstantiateRoomObject(ThrownAxeTemplate().Name(), {0, 30, 60}, Quaternion{})->Get<NetworkView>();
    ASSERT_TRUE(party.StepUntil([&] { return marian.Find("AxeController").size() == 1; }));
    // Asks Marian's process each time, so that axe and player are compared as she sees them. The
    // view must belong to a player she has, as the search result is used unchecked.
    const auto seenByHer = [&](int viewId) {
        const std::vector<FoundObject> players = marian.Find("PlayerController");
        return std::ranges::find(players, viewId, &FoundObject::viewId)->position;
    };

    axe.Call<RuleBreaker::axeInHead>(To::Others, OtherPlayer().View()->Id(), Quaternion{});
    party.Step(1);
    EXPECT_THAT(marian.Find("AxeController").at(0).position, IsNear(Vector3{0, 30, 60}, 0.1f))
        << "he cannot put it in her head";

    const int mine = PlayersManager::Instance()->LocalPlayer()->View()->Id();
    axe.Call<RuleBreaker::axeInHead>(To::Others, mine, Quaternion{});
    party.Step(1);
    EXPECT_THAT(marian.Find("AxeController").at(0).position, IsNear(seenByHer(mine), 1));
    EXPECT_THAT(marian.Errors(), IsEmpty());
}

TEST_F(GroupMatchTest, ABoughtBowIsSeenByAFriendHitsCriticallyAndBothArchersEarnFeats) {
    const std::filesystem::path store = party.DataDir("Marian") / "store";
    std::filesystem::create_directories(store / "cloud");
    // Written before Marian's process starts. The 1400 gold is too little for the first item she
    // tries and enough for the bow.
    ASSERT_TRUE(Files::Replace(store / "cloud/save.dat", WriteSaveRecord({.Gold = 1400})));
    DriverProcess& marian = party.Add("Marian");
    marian.GoToMainMenu();
    for (const char* button : {"Shop", "PreviousItem", "Buy"}) {
        marian.Click(button);
    }
    EXPECT_TRUE(marian.Shows("Not enough gold"));
    // One item back and then four on leads to the third item after the one shown at first.
    for (const char* button : {"OK", "NextItem", "NextItem", "NextItem", "NextItem", "Use"}) {
        marian.Click(button);
    }
    EXPECT_TRUE(marian.Shows("You have to buy it"));
    marian.Click("OK");
    marian.Click("Buy");
    EXPECT_TRUE(marian.Shows("Equipped"));
    EXPECT_EQ(ReadSaveRecord(*Files::Read(store / "cloud/save.dat")).record,
              (OculusCloudStorage2SaveData{0, 0, "Bow_BowOfAlliance,"}));

    JoinGroup();
    ASSERT_TRUE(AwaitPlayers(*this, 1));
    // Names the same place and group as the launch options, but for a game already running. This
    // client is in the room by then, so the match is his to start.
    ASSERT_TRUE(Files::Replace(store / "launch", "Party:ElvenTown\n77"));
    ASSERT_TRUE(AwaitPlayers(*this, 2));
    Click("Start");
    // His one explosion, on the ground before the first orc, is all the magic of the match. It earns him a feat,
    // and its miss leaves her the better aim.
    const auto& horde = HordeController::Instance()->horde;
    const Vector3 eye = PlayersManager::Instance()->LocalPlayer().As<PlayerController>()->HeadTransform()->Position();
    const auto nearest = [&] {
        return std::ranges::min(horde, {}, [&](const auto& each) { return Distance(each->Object().Position(), eye); });
    };
    // The test for an empty horde has to come first, because the minimum of an empty range is
    // undefined.
    ASSERT_TRUE(
        party.StepUntil([&] { return !horde.empty() && Distance(nearest()->Object().Position(), eye) < 45; }, 60));
    SceneObject& orc = nearest()->Object();
    orc.Get<EnemyMovementController>()->SetCanMove(false); // A still target, for a sure shot.
    GameSenses().HeldBow()->spellSelectController->spellsGUI->AttachSpellToSlot(
        SlotPostion::Top, *Spells::Instance()->GetSpellByType(AbilityType::FireExplosion));
    // Dropping the height before normalizing keeps the target on the orc's level. With the orc at
    // (0, 0, 40) and the eye at (0, 1.7, 0), the direction becomes (0, 0, -1) and the shot goes to
    // (0, 0, 38), two short of the orc.
    Vector3 towardsHim = eye - orc.Position();
    towardsHim.y = 0;
    Shoot(orc.Position() + Normalized(towardsHim) * 2.0f, "Top");

    marian.Do("autoplay on");
    ASSERT_TRUE(party.StepUntil([&] { return Shows(LocalizedStringsCore::txtCriticalHit); }, 240));

    // Players who stand in one spot fade out for each other.
    Do("pose head -1 1.7 -0.5 0 0 0");
    party.Step(1);
    const SceneObject& seen = OtherPlayer().Object();
    EXPECT_TRUE(seen.FindChild("Bow_BowOfAlliance")->Get<MeshRenderer>()->IsActiveAndEnabled());
    EXPECT_TRUE(seen.FindChild("Helmet_Barbuta_default")->Get<MeshRenderer>()->IsActiveAndEnabled());
    EXPECT_FALSE(seen.FindChild("WoodenBow")->Get<MeshRenderer>()->IsActiveAndEnabled());

    const Ref<EquipmentChanger> changer = seen.GetInChildren<EquipmentChanger>();
    changer->SetEquipedHelmetName("Saucepan");
    EXPECT_EQ(changer->GetCurrentHelmet()->name, "Helmet_Barbuta_default");

    std::set<int> honoured;
    const Referable listener;
    // Has to listen before the gate gives way, since the feats arrive with the end of the match.
    // The set counts a player once, however many feats he has.
    GameOverStatsDisplayer::OnStatsReceived.Add(&listener, [&](const std::vector<GameOverStatsPlayerFeat>& feats) {
        for (const GameOverStatsPlayerFeat& feat : feats) {
            if (feat.Feat != PlayerFeats::None) {
                honoured.insert(feat.PhotonID);
            }
        }
    });
    GateController::Instance()->SetEnemiesThatCanEnter(0);
    // The list's type is spelled out because the two pointers differ in type and share the base
    // Client.
    for (Client* player : std::initializer_list<Client*>{this, &marian}) {
        EXPECT_TRUE(party.StepUntil([&] { return player->Shows(LocalizedStringsCore::lbDamageTitle); }));
        EXPECT_TRUE(player->Shows(LocalizedStringsCore::lbMagicTitle));
        EXPECT_THAT(player->Errors(), IsEmpty());
    }
    EXPECT_EQ(honoured.size(), 2u) << "each of the two has a feat";
}

} // namespace

} // namespace Halvesk
