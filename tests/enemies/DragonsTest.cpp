/*
 * Switches the graphics tier under one living dragon and checks that its fire, shadow and animator
 * follow. A change of the static GameQuality reaches the dragon through SetReferences, so each
 * round sets the one and then calls the other. The attack is then played and stopped to show that
 * the chosen particles are the ones in use.
 */
#include "enemies/Battlefield.h"
#include "enemies/dragons/DragonControllers.h"
#include "enemies/dragons/DragonReferenceSetter.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {
namespace {

class DragonsTest : public Battlefield {
protected:
    ~DragonsTest() override { GameInfoCore::GameQuality = Quality::PC; }
};

TEST_F(DragonsTest, EachTierHandsTheDragonItsOwnFireShadowAndAnimatorAndAnUnknownOneNothing) {
    SceneObject& dragon = SendEnemy(EnemyPoolType::GreenDragon, airEntrance.Get());
    auto& setter = *dragon.Get<DragonReferenceSetter>();
    auto& attack = *dragon.Get<DragonAttackControler>();
    const MeshRenderer& body = *setter.bodySkinnedMeshRenderer;
    // If both tiers shared their particles, the loop could not tell them apart.
    ASSERT_NE(setter.dragonReferencesPC.breathParticles, setter.dragonReferencesMobile.breathParticles);
    // Mobile comes twice, so that the switch is tried in both directions and the loop ends on the
    // mobile set, which the unknown tier below must leave in place.
    for (const Quality tier : {Quality::Mobile, Quality::PC, Quality::Mobile}) {
        SCOPED_TRACE(static_cast<int>(tier));
        GameInfoCore::GameQuality = tier;
        setter.SetReferences();
        const DragonReferences& chosen =
            tier == Quality::PC ? setter.dragonReferencesPC : setter.dragonReferencesMobile;
        EXPECT_EQ(attack.fireParticles, chosen.breathParticles);
        EXPECT_EQ(body.castsShadows, tier == Quality::PC);
        EXPECT_EQ(dragon.Get<DragonAnimatorController>()->Animator(), chosen.animator);

        attack.PlayAttackAudioAndVisuals();
        for (const Ref<ParticleSystem>& fire : chosen.breathParticles) {
            EXPECT_TRUE(fire->IsEmitting());
        }
        attack.StopAttacking();
        for (const Ref<ParticleSystem>& fire : chosen.breathParticles) {
            EXPECT_FALSE(fire->IsEmitting());
        }
    }

    GameInfoCore::GameQuality = static_cast<Quality>(5);
    setter.SetReferences();
    EXPECT_EQ(attack.fireParticles, setter.dragonReferencesMobile.breathParticles) << "Left as they were";
    EXPECT_FALSE(body.castsShadows);
    EXPECT_EQ(Logged("Undefined game quality !!!"), 1);
}

} // namespace
} // namespace Halvesk
