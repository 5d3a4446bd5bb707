/*
 * Checks spells cast by a second player, as the master sees them. The friend shoots, the master
 * waits for its own copy of the spell, and the table entry then watches for the effect on a shared
 * orc, on the master or on a second orc. Afterwards the test waits until the spell is gone on both
 * sides and compares the orc's lost health where the sum is certain. Waiting on conditions instead
 * of fixed times absorbs most of the delay between the two.
 */
#include "archery/SharedRange.h"
#include "archery/hits/BodyDebuffEffect.h"
#include "archery/hits/KillInfo.h"
#include "archery/spells/Spells.h"
#include "archery/spells/dark/DarkTrap.h"
#include "archery/spells/ice/IceDome.h"
#include "enemies/freezing/FreezeController.h"
#include "enemies/freezing/SlowingController.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/scene/Scenes.h"
#include "platform/system/EnumNames.h"
#include "player/PlayerController.h"
#include "player/death/PlayerDeathController.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace Halvesk {
namespace {

/// The friend casts one spell at one orc, and the master looks at what comes of it.
class FriendsCast : public SharedRange {
public:
    static constexpr float FullHealth = 2000;

    void Cast(const Vector3& at = Spot + Belly) {
        LetHerShoot(at, "Top", 0);
        // The condition itself stores the master's copy, so spell is set once the wait succeeds.
        // Everything after it relies on that.
        party.Await("her spell", [&] { return (spell = Scenes::Find<ArrowSpell>()) != nullptr; });
    }

    /// Until the master shows the spell about where she has it: each copy of the arrow may strike another limb.
    void AwaitTheSight() {
        party.Await("the sight of her spell", [&] {
            // Some spells show a model and others only particles, so either is enough. The
            // friend's list is asked for afresh at each try, and her copy has to lie within 2.5 of
            // this one.
            const auto particles = spell->Object().GetAllInChildren<ParticleSystem>();
            const bool isShown =
                (spell->spellModel && spell->spellModel->IsActive()) ||
                std::ranges::any_of(particles, [](const auto& one) { return one->ParticleCount() > 0; });
            const std::vector<FoundObject> hers = marian->Find("ArrowSpell");
            return isShown && !hers.empty() && Distance(hers[0].position, spell->Object().Position()) < 2.5f;
        });
    }

    // Holds only for an orc put up with FullHealth, as the test does before it plays an entry.
    float Wounds() const { return FullHealth - HealthOf(*orc); }
    void AwaitWounds(float least) {
        party.Await("the orc's wounds", [&] { return Wounds() >= least; });
    }

    Ref<ArrowSpell> spell;
    Ref<SceneObject> orc;
};

// An entry with wounds of 0 is still compared and demands an untouched orc; only an empty optional
// skips the comparison.
struct FriendsSpell {
    AbilityType type;
    /// Casts it and checks what it does.
    void (*play)(FriendsCast& range);
    /// What the orc has lost in the end, the arrow's own hits included; none where chance has a say.
    std::optional<float> wounds;
};

void PrintTo(const FriendsSpell& spell, std::ostream* stream) {
    *stream << EnumName(spell.type);
}

constexpr Vector3 beforeTheOrc = SharedRange::Spot + Axis::Back * 3;

void CastAndWatch(FriendsCast& range) {
    range.Cast();
    range.AwaitTheSight();
}

void CastAndFreeze(FriendsCast& range) {
    CastAndWatch(range);
    range.party.Await("the ice", [&] { return range.orc->Get<FreezeController>()->IsFrozen(); });
}

// Read from the spell's own data, so the waits that use it follow a change of balance, unlike the
// sums written out in the table.
float DamageOf(AbilityType type) {
    return Spells::Instance()->GetSpellByType(type)->AbilityData().damage;
}

const FriendsSpell friendsSpells[] = {
    {AbilityType::FireArrow, CastAndWatch, 25 + 4 * 25},
    {AbilityType::FireClaws, CastAndWatch, 25 + 75},
    {AbilityType::FireArrowRain,
     [](FriendsCast& range) {
         // Aimed away from the orc, which therefore must lose nothing. Five arrows have to exist
         // on both sides.
         range.Cast({-20, 0, 36});
         range.party.Step(1);
         range.ExpectTheSameArrowsHereAndThere(5);
     },
     0},
    {AbilityType::FireExplosion, CastAndWatch, 25 + 150},
    {AbilityType::FireMeteorShower, CastAndWatch, 25 + 250},
    {AbilityType::FreezingArrow, CastAndFreeze, std::nullopt},
    {AbilityType::IceShield,
     [](FriendsCast& range) {
         CastAndWatch(range);
         range.party.Step(1);
         EXPECT_GT(Scenes::Find<IceShieldCollision>()->Object().Scale().x, 14);
     },
     25},
    {AbilityType::IceBolt,
     [](FriendsCast& range) {
         // Put up before the cast, so that it is there when the ice spreads from the first orc.
         const SceneObject& neighbour = range.PutUpSharedOrc(SharedRange::Spot + Vector3{2.4f, 0, -1.4f});
         CastAndFreeze(range);
         range.party.Await("the spreading ice", [&] { return neighbour.Get<FreezeController>()->IsFrozen(); });
     },
     std::nullopt},
    {AbilityType::IceRevive,
     [](FriendsCast& range) {
         PlayerController& master = SharedRange::Archer();
         // The spell needs a dead player, so the master dies first, and the assertion makes sure
         // of it before the friend shoots. The arrow goes to the master's head, hence no wounds
         // for the orc.
         master.PlayerDeathController()->Die({.KillType = KillType::Simple});
         range.party.Step(4);
         ASSERT_TRUE(master.IsPlayerDead());
         range.Cast(master.HeadTransform()->Position());
         range.AwaitTheSight();
         range.party.Await(
             "the revival", [&] { return !master.IsPlayerDead(); }, 3);
     },
     0},
    {AbilityType::IceBlizzard,
     [](FriendsCast& range) {
         const SlowingController& gait = *range.orc->Get<SlowingController>();
         CastAndWatch(range);
         range.party.Await("the slowing", [&] { return gait.IsSlowed(); });
         // Waiting for the end of the slowing puts the count of wounds after the storm: at least
         // 205, which is 25 + 9 * 20, and at most 225.
         range.party.Await("its end", [&] { return !gait.IsSlowed(); });
         // A hit on entry and one each second after it. Whether the ninth repeat still falls inside the nine open
         // seconds depends on where the opening lands between two physics steps, which the friend's clock decides.
         range.AwaitWounds(25 + 9 * 20);
         range.party.Step(1);
         EXPECT_LE(range.Wounds(), 25 + 10 * 20);
     },
     std::nullopt},
    {AbilityType::SoulTrap,
     [](FriendsCast& range) {
         // The ground in front of the orc is the aim, so the cast costs it nothing. The plain
         // arrow that follows the mark then does double damage, 50.
         range.Cast(beforeTheOrc);
         range.AwaitTheSight();
         range.party.Await("the mark", [&] { return range.orc->Get<BodyDebuffEffect>()->IsEffectEnabled(); });
         range.party.Step(2);
         range.LetHerShoot(SharedRange::Spot + SharedRange::Belly);
     },
     2 * 25},
    {AbilityType::HomingArrows,
     [](FriendsCast& range) {
         // Aimed 2.5 to the side, so wounds of 25 mean that the arrow turned towards the orc.
         range.Cast(SharedRange::Spot + SharedRange::Belly + Vector3{-2.5f, 1, 2});
         range.AwaitWounds(25);
     },
     std::nullopt},
    {AbilityType::DarkLight,
     [](FriendsCast& range) {
         range.Cast(beforeTheOrc);
         range.AwaitTheSight();
         range.AwaitWounds(DamageOf(AbilityType::DarkLight));
     },
     std::nullopt},
    {AbilityType::PortalOfDeath,
     [](FriendsCast& range) {
         // At its very feet, so that the trap springs before its stream has told where it lies.
         const Vector3 feet = SharedRange::Spot + Axis::Back * 8;
         // A second orc with only 50 health is the victim. The usual one stands 8 away and has to
         // end with no wounds.
         const SceneObject& victim = range.PutUpSharedOrc(feet, 50);
         range.Cast(feet + Axis::Back * 1.8f);
         range.AwaitTheSight();
         EXPECT_LT(Length(Flat(range.spell.As<DarkTrap>()->dragParent->Position() - feet)), 1);
         range.party.Await("the sinking", [&] { return victim.Position().y < feet.y - 2; });
         EXPECT_EQ(SharedRange::HealthOf(victim), 0);
     },
     0},
    {AbilityType::Chaos,
     [](FriendsCast& range) {
         range.Cast();
         // The blasts are told apart by object name and awaited in turn, the great one first.
         range.party.Await("the great blast", [] { return Scenes::FindObject("MajorChaosBlast") != nullptr; });
         range.party.Await("a lesser one", [] { return Scenes::FindObject("MinorChaosBlast") != nullptr; });
         range.AwaitWounds(25 + DamageOf(AbilityType::Chaos));
     },
     std::nullopt},
};

class FriendsSpellTest : public FriendsCast, public testing::WithParamInterface<FriendsSpell> {};

// The orc is put up after the two players have met, so both sides share it. Wounds are compared
// only after the spell has ended for both, when no further hit can change the sum.
TEST_P(FriendsSpellTest, WorksOnTheMasterAndEndsOnBothSides) {
    Meet(GetParam().type);
    orc = PutUpSharedOrc(Spot, FullHealth);
    GetParam().play(*this);

    party.Await("the spell's end", [&] { return !Scenes::Find<ArrowSpell>() && marian->Find("ArrowSpell").empty(); });
    if (GetParam().wounds) {
        EXPECT_EQ(Wounds(), *GetParam().wounds);
    }
    EXPECT_THAT(hits, testing::IsEmpty()) << "only the caster reports hits";
    EXPECT_THAT(Errors(), testing::IsEmpty());
    EXPECT_THAT(marian->Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Spells, FriendsSpellTest, testing::ValuesIn(friendsSpells));

} // namespace
} // namespace Halvesk
