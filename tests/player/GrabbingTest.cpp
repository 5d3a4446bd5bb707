/*
 * Checks when a hand can hover over, take and use an item, in a bare scene of two hands and one
 * item. The fixture spawns all three, and the tests then call the hands directly and step the
 * scene so that physics can report contacts. The results are read from the item's events and flags
 * and from its outline, which is on while the item is free and off while it is held.
 */
#include "content/CollisionMatrix.h"
#include "content/templates/player/TrackedRig.h"
#include "foundation/layers/LayerType.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Outline.h"
#include "player/items/HandPickUpController.h"
#include "player/items/OutlineController.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

class GrabbingTest : public SceneTest {
protected:
    // The member initialisers below have spawned the hands and the item before this body runs; the
    // matrix is in place before a test takes its first step.
    GrabbingTest() { SetUpCollisionMatrix(); }

    static HandPickUpController& NewHand(HandSide side) {
        return *Spawn([side](SceneObject& hand) { AddGrabber(hand, side); }).GetInChildren<HandPickUpController>();
    }

    static PickableInteracter& NewItem() {
        const auto build = [](SceneObject& object) {
            object.SetLayer(LayerType::controller);
            auto& highlight = object.Add<OutlineController>();
            highlight.outline = object.Add<Outline>();
            highlight.pickableInteracter = object.Add<PickableInteracter>();
            highlight.pickableInteracter->collider = object.Add<Collider>(SphereShape{0.2f}).SetTrigger();
        };
        return *Spawn(build).Get<PickableInteracter>();
    }

    bool IsWithinReach() const { return outline.CurrentColor() == outline.grabColor; }

    // Members are initialised in this order, and `outline` is fetched from `item`, so it must stay
    // below it.
    HandPickUpController& left = NewHand(HandSide::Left);
    HandPickUpController& right = NewHand(HandSide::Right);
    PickableInteracter& item = NewItem();
    Outline& outline = *item.Get<Outline>();
};

} // namespace

TEST_F(GrabbingTest, ATwoHandedItemIsTakenOnlyWhileBothHandsHoldItWithinRange) {
    item.isTwoHanded = item.HasLimitedRange = true;
    item.LimitedRangeDistance = 1;
    int uses = 0;
    item.OnItemUsed.Add([&] { ++uses; });
    Step(0.1f);
    // The left hand alone must not count as a use: `uses` has to be 1 after the right hand's use
    // as well.
    left.PickUpItem();
    left.UseItem();
    EXPECT_FALSE(item.IsTaken);
    EXPECT_TRUE(outline.IsEnabled());

    right.PickUpItem();
    // 0.9 is within the range of 1 though well outside the item's sphere of radius 0.2; the later
    // 1.1 is beyond the range and ends the hold.
    right.Object().SetPosition({0.9f, 0, 0});
    Step(0.1f);
    right.UseItem();
    EXPECT_EQ(uses, 1) << "a held item stays hovered when the hand leaves its collider";
    EXPECT_FALSE(outline.IsEnabled());

    right.Object().SetPosition({1.1f, 0, 0});
    Step(0.1f);
    EXPECT_FALSE(item.IsTaken);
    EXPECT_TRUE(outline.IsEnabled());
    EXPECT_TRUE(IsWithinReach()) << "the left hand is still there";
}

TEST_F(GrabbingTest, AHoverEndsWhenTheItemIsSwitchedOffAlthoughPhysicsReportsNoExit) {
    int exits = 0;
    item.OnHoverExited.Add([&] { ++exits; });
    Step(0.1f);
    EXPECT_TRUE(IsWithinReach());
    item.DisableInteraction(left.Object());
    StepFrames();
    right.PickUpItem();
    // One exit for each hovering hand. The second round adds two more, and there they must come
    // from SetActive itself, as no step follows it.
    EXPECT_EQ(exits, 2);
    EXPECT_FALSE(item.IsTaken);

    item.EnableInteraction(left.Object());
    Step(0.1f);
    item.Object().SetActive(false);
    EXPECT_EQ(exits, 4);
}

} // namespace Halvesk
