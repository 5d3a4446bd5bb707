/*
 * Checks that an item held by another player can't be taken here, and that it comes back when the
 * last hand lets go. The fixture loads a networked scene with two hands and two items, and
 * `holder` plays the remote side by writing the hands' streams. Hold sends an item's id for one
 * hand and lets the network settle, after which the tests read whether each item can still be
 * interacted with.
 */
#include "content/templates/player/TrackedRig.h"
#include "platform/network/NetworkFixture.h"
#include "platform/physics/Collider.h"
#include "player/items/HandPickUpController.h"
#include "player/items/HandPickUpSynchronizer.h"

namespace Halvesk {
namespace {

/// Two hands of another player, whose streams the test writes, and two networked items.
class HeldItemsTest : public NetworkFixture {
protected:
    HeldItemsTest() {
        // The scene must be registered before LoadLevel asks for it by name. The refs are filled
        // when this builder runs, so they are of no use before the level has loaded.
        Scenes::Register("Armoury", [this](Scene& scene) {
            left = AddHand(scene, HandSide::Left);
            right = AddHand(scene, HandSide::Right);
            // Each hand knows the other, since an item that one hand drops may still be in the
            // other.
            left->otherHandSynchronizer = right;
            right->otherHandSynchronizer = left;
            horn = AddItem(scene);
            torch = AddItem(scene);
        });
        EnterCamp();
        Network::LoadLevel("Armoury");
        Settle();
    }

    static HandPickUpSynchronizer& AddHand(Scene& scene, HandSide side) {
        HandPickUpController& grabber = AddGrabber(scene.Add("Hand"), side);
        grabber.Object().Add<NetworkView>();
        auto& hand = grabber.Object().Add<HandPickUpSynchronizer>();
        hand.handPickUpController = grabber;
        return hand;
    }

    static PickableInteracter& AddItem(Scene& scene) {
        SceneObject& object = scene.Add("Item");
        object.Add<NetworkView>();
        auto& item = object.Add<PickableInteracter>();
        item.collider = object.Add<Collider>(SphereShape{1});
        return item;
    }

    static int IdOf(Ref<PickableInteracter> item) { return item->Get<NetworkView>()->Id(); }

    void Hold(Ref<HandPickUpSynchronizer> hand, int itemId) {
        StreamFrom(holder, hand->ViewId(), Encoded(itemId, 1));
        Settle();
    }

    WireClient holder = OtherPlayer();
    Ref<HandPickUpSynchronizer> left, right;
    Ref<PickableInteracter> horn, torch;
};

TEST_F(HeldItemsTest, AnItemIsOutOfReachExactlyWhileOneOfTheHandsHoldsIt) {
    Hold(left, IdOf(horn));
    // A new id replaces the old one: the horn is free again without a message that says so.
    Hold(left, IdOf(torch));
    EXPECT_TRUE(horn->IsInteractionEnabled());
    EXPECT_FALSE(torch->IsInteractionEnabled());

    Hold(left, 9999);
    EXPECT_FALSE(torch->IsInteractionEnabled()) << "an id that names nothing is ignored";

    // Both hands now name the torch. When the left one moves on to the horn, the right one still
    // keeps the torch out of reach, and only None from the right hand frees it.
    Hold(right, IdOf(torch));
    Hold(left, IdOf(horn));
    EXPECT_FALSE(torch->IsInteractionEnabled());
    Hold(right, HandPickUpSynchronizer::None);
    EXPECT_TRUE(torch->IsInteractionEnabled());
}

} // namespace
} // namespace Halvesk
