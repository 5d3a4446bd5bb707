/*
 * Casts spells from the bow at orcs and compares the reported hits, the freezing, the positions
 * and the lifetime of the spell with what each should do. A table gives every spell an aim and a
 * check, and one parameterized test runs each entry twice so that reuse from the pool is covered
 * too. The remaining tests look at single rules: cooldown, equipment, missing ground, flying
 * enemies, the mobile tier and spells cut short. Casting stores the type and the spell found in
 * the scene, and the damage helpers read these, so they speak of the latest cast.
 */
#include "archery/spells/Spells.h"
#include "archery/ShootingRange.h"
#include "archery/arrow/ArrowEnemyHitController.h"
#include "archery/arrow/ArrowFlyController.h"
#include "archery/barrier/DistortionParticleController.h"
#include "archery/bow/BowController.h"
#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/HealthStateController.h"
#include "archery/slots/SpellSelectController.h"
#include "archery/spells/AreaSpell.h"
#include "archery/spells/ice/IceDome.h"
#include "content/templates/archery/ArrowTemplates.h"
#include "content/templates/enemies/AxeTemplate.h"
#include "enemies/axes/AxeController.h"
#include "enemies/freezing/FreezeController.h"
#include "enemies/freezing/SlowingController.h"
#include "enemies/identity/EnemyInfo.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/system/EnumNames.h"
#include "player/PlayerController.h"
#include "progression/bonuses/ItemBonusController.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace Halvesk {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::SizeIs;

/// One cast at three fresh orcs: the one aimed at, its neighbour, and one out of every spell's reach.
class SpellRange : public ShootingRange {
public:
    // Counts only hits credited to the type of the latest cast, whereas ArrowsIn asks without a
    // type. After IceRevive this list is empty while ArrowsIn still shows the arrow's own 25.
    std::vector<float> On(const Ref<SceneObject>& orc) const { return Damages(*orc, type); }
    std::vector<float> ArrowsIn(const Ref<SceneObject>& orc) const { return Damages(*orc); }
    float Damage() const { return spell->AbilityData().damage; }

    // The type is set before the shot, so hits are sorted under the new spell from the start. The
    // spell is looked up in the scene afterwards, so an earlier one should have ended by then, or
    // the search may find that instead.
    void Cast(AbilityType spellType, const Vector3& at) {
        type = spellType;
        Slot(type);
        Shoot(at, "Top");
        spell = Scenes::Find<ArrowSpell>();
    }

    AbilityType type = AbilityType::None;
    Ref<ArrowSpell> spell;
    Ref<SceneObject> target;
    Ref<SceneObject> neighbour;
    Ref<SceneObject> bystander;
};

struct SpellCase {
    AbilityType type;
    /// From the feet of the orc.
    Vector3 aim;
    /// Runs from the shot, and checks what the spell does.
    void (*check)(SpellRange& range);
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SpellCase. Failures then name the spell.
void PrintTo(const SpellCase& spell, std::ostream* stream) {
    *stream << EnumName(spell.type);
}

bool IsFrozen(const Ref<SceneObject>& orc) {
    return orc->Get<FreezeController>()->IsFrozen();
}

// ElementsAre with one value wants exactly one hit, so a spell that strikes the same orc twice
// fails just as one that misses.
void ExpectOneHitOnBoth(SpellRange& range, float seconds) {
    range.Step(seconds);
    EXPECT_THAT(range.On(range.target), ElementsAre(range.Damage()));
    EXPECT_THAT(range.On(range.neighbour), ElementsAre(range.Damage()));
}

constexpr Vector3 body = SpellRange::Belly;
/// The ground, far enough from the orcs that they do not step into what is put there.
constexpr Vector3 inFront{0, 0, -6};

const SpellCase spellCases[] = {
    {AbilityType::FireArrow, body,
     [](SpellRange& range) {
         EXPECT_THAT(range.spell->Object().Scale(), IsNear(Vector3{1}));
         EXPECT_GT(range.spell->Get<AudioSource>()->volume, 0);
         range.Step(4.5f);
         // Four hits of 25 within 4.5 seconds, all on the orc that was struck.
         EXPECT_THAT(range.On(range.target), ElementsAre(25, 25, 25, 25));
         EXPECT_THAT(range.On(range.neighbour), IsEmpty());
     }},
    {AbilityType::FireClaws, body,
     [](SpellRange& range) {
         ExpectOneHitOnBoth(range, 3.5f);
         EXPECT_NEAR(range.spell->Object().Position().y, SpellRange::Spot.y, 0.5f) << "they stand on the ground";
     }},
    {AbilityType::FireArrowRain, inFront,
     [](SpellRange& range) {
         range.Step(1);
         ASSERT_THAT(range.arrows, SizeIs(5));
         // Offset of an arrow from the first one. Arrow 2 must lie more than one and a half times
         // as far out as arrow 1, and a negative dot product puts arrows 2 and 4 on opposite
         // sides.
         const auto spread = [&](int arrow) { return range.arrows[arrow]->Position() - range.arrows[0]->Position(); };
         EXPECT_GT(Length(spread(2)), Length(spread(1)) * 1.5f);
         EXPECT_LT(Dot(spread(2), spread(4)), -1) << "they land on both sides";
     }},
    {AbilityType::FireExplosion, body, [](SpellRange& range) { ExpectOneHitOnBoth(range, 1); }},
    {AbilityType::FireMeteorShower, body,
     [](SpellRange& range) {
         // Nothing may strike in the first 0.9 seconds; the single hit has to come by 7.4 seconds,
         // 0.9 + 6.5.
         range.Step(0.9f);
         EXPECT_THAT(range.On(range.target), IsEmpty());
         ExpectOneHitOnBoth(range, 6.5f);
     }},
    {AbilityType::FreezingArrow, body,
     [](SpellRange& range) {
         range.Step(0.5f);
         EXPECT_TRUE(IsFrozen(range.target));
         EXPECT_FALSE(IsFrozen(range.neighbour));
         // The arrow reports no hit of its own either, unlike the one that carries IceRevive.
         EXPECT_THAT(range.ArrowsIn(range.target), IsEmpty());
     }},
    {AbilityType::IceShield, inFront,
     [](SpellRange& range) {
         range.Step(1);
         const Vector3 dome = range.spell->Object().Position();
         // The axe starts 12 above the dome's centre and flies straight down. Hidden and still
         // more than 3 above the centre after 0.4 seconds, it was stopped on the way and did not
         // fall through.
         AxeController& axe =
             *Network::InstantiateRoomObject(ThrownAxeTemplate().Name(), dome + Axis::Up * 12)->Get<AxeController>();
         axe.SetThrowDirection(Axis::Down);
         axe.SetEnabled(true);
         range.Step(0.4f);
         EXPECT_FALSE(axe.axeMeshRenderer->IsActiveAndEnabled());
         EXPECT_GT(axe.Object().Position().y, dome.y + 3);

         range.Shoot(dome + Axis::Up * 3);
         range.Step(0.3f);
         EXPECT_THAT(Scenes::FindAll<DistortionParticleController>(), SizeIs(Ge(1)));
     }},
    {AbilityType::IceBolt, body,
     [](SpellRange& range) {
         range.Step(0.5f);
         EXPECT_THAT(range.On(range.target), testing::Contains(range.Damage()));
         // The neighbour is frozen by a hit that counts but costs no health, so the list holds a
         // zero and is not empty.
         EXPECT_THAT(range.On(range.neighbour), ElementsAre(0));
         EXPECT_TRUE(IsFrozen(range.neighbour));
     }},
    {AbilityType::IceRevive, body,
     [](SpellRange& range) {
         range.Step(0.5f);
         EXPECT_THAT(range.On(range.target), IsEmpty());
         EXPECT_THAT(range.ArrowsIn(range.target), ElementsAre(25));
     }},
    {AbilityType::IceBlizzard, body,
     [](SpellRange& range) {
         const auto isSlowed = [](const Ref<SceneObject>& orc) { return orc->Get<SlowingController>()->IsSlowed(); };
         range.Step(2.5f);
         EXPECT_TRUE(isSlowed(range.target) && isSlowed(range.neighbour));
         // Taken 30 away after 2.5 seconds, the neighbour must lose the slowing at once and keep
         // the two hits it had. The target stays for the whole 10.2 seconds, 2.5 + 0.2 + 7.5, and
         // collects nine.
         range.neighbour->Move(Axis::Right * 30);
         range.Step(0.2f);
         EXPECT_FALSE(isSlowed(range.neighbour));
         range.Step(7.5f);
         EXPECT_FALSE(isSlowed(range.target));
         EXPECT_THAT(range.On(range.target), AllOf(SizeIs(9), Each(range.Damage())));
         EXPECT_THAT(range.On(range.neighbour), SizeIs(2));
     }},
    {AbilityType::SoulTrap, body,
     [](SpellRange& range) {
         range.Step(1.5f);
         EXPECT_THAT(range.On(range.target), ElementsAre(range.Damage(), 0));
         range.Shoot(range.neighbour->Position() + body);
         range.AwaitImpact();
         // Twice the 25 of a plain arrow, though the trap was cast at the other orc.
         EXPECT_THAT(range.ArrowsIn(range.neighbour), ElementsAre(50));
     }},
    {AbilityType::HomingArrows, body + Vector3{-2.5f, 1, 2},
     [](SpellRange& range) {
         range.Step(1.5f);
         // The same point beside the target as the cast, but with a plain arrow: the spell has to
         // bend later shots as well as its own.
         range.Shoot(SpellRange::Spot + body + Vector3{-2.5f, 1, 2});
         range.AwaitImpact();
         EXPECT_THAT(range.ArrowsIn(range.target), SizeIs(2)) << "both shots were aimed beside it";
     }},
    {AbilityType::DarkLight, body,
     [](SpellRange& range) {
         range.Step(1);
         EXPECT_THAT(range.On(range.neighbour), AllOf(SizeIs(Ge(1)), Each(range.Damage())));
         range.Step(4.3f);
         // Steps into the middle after 5.3 seconds, when the light must be spent. The test that
         // runs this check expects no hit on the bystander, and that is where a light still
         // burning would show.
         range.bystander->SetPosition(SpellRange::Spot);
         range.Step(0.2f);
     }},
    {AbilityType::PortalOfDeath, inFront,
     [](SpellRange& range) {
         range.Step(1);
         EXPECT_THAT(range.On(range.target), IsEmpty());
         const Vector3 trap = range.spell->Object().Position();
         // With exactly the spell's damage left, the target dies of its one hit and is drawn more
         // than 2 below the trap. The neighbour takes the same hit out of 5000, lives and stays at
         // ground height.
         range.target->Get<HealthStateController>()->SetHealth(range.Damage());
         range.target->SetPosition(trap);
         range.neighbour->SetPosition(trap + Axis::Right * 2);
         ExpectOneHitOnBoth(range, 2.9f);
         EXPECT_LT(range.target->Position().y, trap.y - 2);
         EXPECT_NEAR(range.neighbour->Position().y, trap.y, 0.5f);
     }},
    {AbilityType::Chaos, body,
     [](SpellRange& range) {
         range.Step(4);
         const std::vector<float> damages = range.On(range.neighbour);
         // Fatal, because the lines below read the first element and cut it off. The first hit is
         // full and every later one half.
         ASSERT_THAT(damages, SizeIs(Ge(2)));
         EXPECT_EQ(damages[0], range.Damage());
         EXPECT_THAT(std::span(damages).subspan(1), Each(range.Damage() / 2));
     }},
};

class EverySpellTest : public SpellRange, public testing::WithParamInterface<SpellCase> {};

// Each round puts up fresh orcs and clears the recorded hits and arrows, so the second cast is
// measured like the first. A check that fails fatally leaves only the check, and the round goes
// on.
TEST_P(EverySpellTest, WorksTwiceFromOnePooledObject) {
    GoToMainMenu();
    EnterMatch();
    StartQuietWave();
    Step(1);
    for (int cast = 1; cast <= 2; ++cast) {
        SCOPED_TRACE(testing::Message() << "cast " << cast);
        hits.clear();
        arrows.clear();
        target = PutUpOrc(Spot, 5000);
        // About 2.8 from the target, the root of 2.4² + 1.4². The 5000 health keeps the orcs
        // standing through repeated hits.
        neighbour = PutUpOrc(Spot + Vector3{2.4f, 0, -1.4f}, 5000);
        bystander = PutUpOrc(Spot + Axis::Forward * 30, 5000);

        Cast(GetParam().type, Spot + GetParam().aim);
        ASSERT_TRUE(spell);
        GetParam().check(*this);

        EXPECT_THAT(On(bystander), IsEmpty());
        EXPECT_TRUE(StepUntil([&] { return !spell->Object().IsActive(); }, 21));
        // Inactive objects count as well: after the second cast there is still one, so the pool
        // handed out the first again.
        EXPECT_THAT(Scenes::FindAll<ArrowSpell>(Inactive::Include), SizeIs(1));
        for (const Ref<SceneObject>& orc : {target, neighbour, bystander}) {
            Network::Destroy(orc);
        }
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Spells, EverySpellTest, testing::ValuesIn(spellCases));

using SpellTest = SpellRange;

TEST_F(SpellTest, ASlotCoolsDownAndMeanwhileGivesPlainArrows) {
    EnterRange();
    Cast(AbilityType::FreezingArrow, Spot);
    Step(2);
    Shoot(Spot, "Top");
    // Two seconds after the cast the same slot gives an arrow without a spell; after four more it
    // carries one again.
    EXPECT_FALSE(arrows.back()->Get<ArrowEnemyHitController>()->Ability());
    Step(4);
    Shoot(Spot, "Top");
    EXPECT_TRUE(arrows.back()->Get<ArrowEnemyHitController>()->Ability());
}

TEST_F(SpellTest, EquipmentCastsItsSpellUnlessASlotIsChosen) {
    EnterRange();
    const auto spellOnLastArrow = [&] { return arrows.back()->Get<ArrowEnemyHitController>()->Ability(); };
    ItemBonusController::AddBonus(ItemBonusType::SpellCast, 1, 100, AbilityType::FireExplosion);
    Shoot(Spot);
    EXPECT_EQ(spellOnLastArrow()->AbilityData().abilityType, AbilityType::FireExplosion);
    Cast(AbilityType::IceBolt, Spot);
    EXPECT_EQ(spellOnLastArrow()->AbilityData().abilityType, AbilityType::IceBolt);

    // The later bonus decides: the next shot without a slot carries nothing, not even the
    // FireExplosion of the first bonus.
    ItemBonusController::AddBonus(ItemBonusType::SpellCast, 1, 100, AbilityType::IcePiercingArrow);
    Shoot(Spot);
    EXPECT_FALSE(spellOnLastArrow()) << "that spell has no template";
}

TEST_F(SpellTest, WithNoGroundBelowASpellStaysAtItsContact) {
    EnterRange();
    const Vector3 abyss{2000, 50, 2000};
    target = PutUpOrc(abyss, 5000);
    // Builds the shot by hand, 9 above the orc and pointing down, because the archer is far from
    // this place. At a speed of 100 it arrives after about 0.09 seconds, well inside the half
    // second stepped. Setting type and spell here keeps On and Damage working as after Cast.
    const auto dropOnTarget = [&](AbilityType spellType) {
        type = spellType;
        SceneObject& arrow = *Network::Instantiate(ArrowTemplate().Name());
        spell = Network::Instantiate(Spells::Instance()->GetSpellByType(type)->AbilityData().prefab.Name())
                    ->Get<ArrowSpell>();
        arrow.SetPose({abyss + Axis::Up * 9, Euler(0, 0, -90)});
        arrow.Get<ArrowFlyController>()->ShootArrow(Axis::Down * 100);
        arrow.Get<ArrowEnemyHitController>()->SetAbility(spell);
        Step(0.5f);
    };
    for (const AbilityType spellType : {AbilityType::FireClaws, AbilityType::IceShield, AbilityType::PortalOfDeath}) {
        dropOnTarget(spellType);
        EXPECT_LT(Distance(spell->Object().Position(), abyss), 5) << EnumName(spellType);
    }

    // Stands at the origin, where a blast that lost its place would go off. Hits of the three
    // spells above do not count for the target, since the type is now Chaos.
    bystander = PutUpOrc({});
    dropOnTarget(AbilityType::Chaos);
    EXPECT_TRUE(StepUntil([&] { return !spell->Object().IsActive(); }, 3.5f));
    EXPECT_THAT(On(target), ElementsAre(Damage()));
    EXPECT_THAT(On(bystander), IsEmpty());
}

TEST_F(SpellTest, ADomeRipplesUnderEachArrowThatEntersItAReusedOneToo) {
    EnterRange();
    Cast(AbilityType::IceShield, Spot + inFront);
    Step(1);
    // At a speed of 60 the arrow covers about 24 in 0.4 seconds, enough to come down from 13 above
    // and enter the dome.
    const Vector3 above = spell->Object().Position() + Axis::Up * 13;
    Ref<SceneObject> first;
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        SceneObject& arrow = *Network::Instantiate(ArrowTemplate().Name());
        if (first) {
            ASSERT_EQ(&arrow, first.Get()) << "the pool gives the same arrow again";
        }
        first = arrow;
        ASSERT_THAT(Scenes::FindAll<DistortionParticleController>(), IsEmpty());
        arrow.SetPose({above, Euler(0, 0, -90)});
        arrow.Get<ArrowFlyController>()->ShootArrow(Axis::Down * 60);
        Step(0.4f);
        EXPECT_THAT(Scenes::FindAll<DistortionParticleController>(), SizeIs(Ge(1)));
        Network::Destroy(arrow);
        // Long enough for the ripples to vanish, since the next pass begins by expecting none; the
        // dome has to outlast this wait.
        Step(5.5f);
    }
}

TEST_F(SpellTest, ClawsBurstOnAFlyerAlone) {
    EnterRange();
    target = PutUpOrc(Spot);
    target->Get<EnemyInfo>()->isFlying = true;
    neighbour = PutUpOrc(Spot + Axis::Right * 2.4f);
    // A flyer takes one hit of 300 and the orc 2.4 beside it none. In the table, a neighbour at
    // 2.8 is hit along with a target on the ground.
    Cast(AbilityType::FireClaws, Spot + Belly);
    Step(7);
    EXPECT_THAT(On(target), ElementsAre(300));
    EXPECT_THAT(On(neighbour), IsEmpty());
}

TEST_F(SpellTest, OnTheMobileTierAnIceBoltFreezesThree) {
    // The tier is chosen at launch, so this comes before the range is entered.
    Launch({"--build", "mobile"});
    EnterRange();
    std::vector<Ref<SceneObject>> orcs;
    // Five orcs in a row at -3, -1.5, 0, 1.5 and 3, so a bolt without a limit has more than three
    // to freeze.
    for (int orc = -2; orc <= 2; ++orc) {
        orcs.push_back(PutUpOrc(Spot + Axis::Right * (1.5f * orc)));
    }
    Cast(AbilityType::IceBolt, Spot + Axis::Back * 3);
    Step(1);
    EXPECT_EQ(std::ranges::count_if(orcs, IsFrozen), 3);
}

TEST_F(SpellTest, ASpellThatEndsEarlyLeavesNothingBehind) {
    EnterRange();
    // Shot 400 up, the arrow meets nothing before the spell runs out. It must fly on without the
    // ability, so that a later hit does not call on an ended spell.
    Cast(AbilityType::IceBolt, Spot + Vector3{0, 400, 0});
    ASSERT_TRUE(StepUntil([&] { return !spell->Object().IsActive(); }));
    EXPECT_TRUE(arrows.back()->Get<ArrowFlyController>()->IsFlying);
    EXPECT_FALSE(arrows.back()->Get<ArrowEnemyHitController>()->Ability());

    Cast(AbilityType::IceBolt, Spot);
    AwaitImpact();
    const Collider& area = *spell.As<AreaSpell>()->aOECollider;
    // The area has to be on first, or finding it off after the spell is destroyed would prove
    // nothing.
    ASSERT_TRUE(area.IsEnabled());
    Network::Destroy(spell->Object());
    EXPECT_FALSE(area.IsEnabled());

    Cast(AbilityType::FireExplosion, Spot + Vector3{0, 400, 0});
    Network::Destroy(arrows.back());
    EXPECT_FALSE(spell->Object().IsActive()) << "it would wait for ever for its arrow to strike";
}

} // namespace
} // namespace Halvesk
