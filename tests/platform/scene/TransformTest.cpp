#include "platform/scene/SceneObject.h"
#include "support/SceneTest.h"

#include <random>

namespace Halvesk {
namespace {

/// Counts what its object tells it.
class MoveCounter final : public TransformWatcher {
public:
    int moves = 0;
    int rearrangements = 0;

    void Moved() override { ++moves; }
    void Rearranged() override { ++rearrangements; }
};

class Transforms : public SceneTest {
protected:
    /// A new chain of roots and children with the same local placements as `object` and its ancestors, so nothing of
    /// it has been computed before. Its last link is returned.
    static SceneObject& FreshCopy(const SceneObject& object) {
        std::vector<const SceneObject*> chain{&object};
        while (const Ref<SceneObject> above = chain.back()->Parent()) {
            chain.push_back(above.Get());
        }
        SceneObject* copy = nullptr;
        for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
            const Pose local{(*link)->LocalPosition(), (*link)->LocalRotation()};
            copy = copy ? &copy->AddChild("Copy", local) : &NewObject("Copy");
            copy->SetLocalPose(local);
            copy->SetLocalScale((*link)->LocalScale());
        }
        return *copy;
    }
};

TEST_F(Transforms, WorldPlacesStayRightThroughAnyOrderOfMovesReadsAndReparenting) {
    std::mt19937 random(7);
    const auto draw = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto pick = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };

    std::vector<SceneObject*> objects{&NewObject("0"), &NewObject("1")};
    for (int i = 2; i < 14; ++i) {
        objects.push_back(&objects[pick(objects.size())]->AddChild(std::to_string(i)));
    }
    for (int step = 0; step < 3000; ++step) {
        SceneObject& object = *objects[pick(objects.size())];
        switch (pick(6)) {
        case 0: object.SetLocalPosition({draw(-3, 3), draw(-3, 3), draw(-3, 3)}); break;
        case 1: object.SetLocalEulerAngles({draw(-180, 180), draw(-180, 180), draw(-180, 180)}); break;
        case 2: {
            // Mirrors too, now and then.
            const float sign = draw(0, 1) < 0.2f ? -1 : 1;
            object.SetLocalScale({sign * draw(0.5f, 1.5f), draw(0.5f, 1.5f), 1});
            break;
        }
        case 3: {
            SceneObject* newParent = draw(0, 1) < 0.2f ? nullptr : objects[pick(objects.size())];
            if (!newParent || !newParent->IsWithin(object)) {
                object.SetParent(newParent, draw(0, 1) < 0.5f ? Keep::LocalPose : Keep::WorldPose);
            }
            break;
        }
        default: {
            SceneObject& copy = FreshCopy(object);
            ASSERT_THAT(object.Position(), IsNear(copy.Position(), 0.01f)) << "step " << step;
            ASSERT_THAT(object.Scale(), IsNear(copy.Scale(), 0.01f)) << "step " << step;
            ASSERT_THAT(object.Forward(), IsNear(copy.Forward(), 0.01f)) << "step " << step;
            ASSERT_THAT(object.Up(), IsNear(copy.Up(), 0.01f)) << "step " << step;
            // A skinned mesh's form of the same placement.
            const Matrix4 matrix = copy.WorldMatrix();
            const std::array<Vector4, 3> rows = object.WorldRows();
            for (int i = 0; i < 3; ++i) {
                for (int column = 0; column < 4; ++column) {
                    ASSERT_NEAR(rows[i][column], matrix[column][i], 0.01f) << "step " << step;
                }
            }
            copy.Root().DestroyNow();
        }
        }
    }
}

TEST_F(Transforms, AWatcherHearsOfEachMoveAboveItOnceUntilItsPlaceIsRead) {
    SceneObject& root = NewObject("root");
    SceneObject& arm = root.AddChild("arm");
    SceneObject& hand = arm.AddChild("hand");
    SceneObject& other = NewObject("other");
    MoveCounter counter;
    hand.AddWatcher(counter);
    hand.Position();

    root.SetLocalPosition({1, 0, 0});
    root.SetLocalPosition({2, 0, 0});
    arm.SetLocalEulerAngles({0, 90, 0});
    EXPECT_EQ(counter.moves, 1);
    // Reading an ancestor is not reading the watched object.
    arm.Position();
    root.SetLocalPosition({3, 0, 0});
    EXPECT_EQ(counter.moves, 1);
    EXPECT_THAT(hand.Position(), IsNear({3, 0, 0}));
    arm.SetLocalPosition({0, 1, 0});
    EXPECT_EQ(counter.moves, 2);

    // A sibling's move or one in another tree says nothing.
    hand.Position();
    root.AddChild("sibling").SetLocalPosition({5, 0, 0});
    other.SetLocalPosition({0, 0, 4});
    EXPECT_EQ(counter.moves, 2);

    // After reparenting, moves of the new ancestors count, and those of the old ones no longer do.
    hand.SetParent(&other, Keep::LocalPose);
    EXPECT_EQ(counter.rearrangements, 1);
    hand.Position();
    const int beforeMoves = counter.moves;
    root.SetLocalPosition({9, 0, 0});
    EXPECT_EQ(counter.moves, beforeMoves);
    other.SetLocalScale(2);
    EXPECT_EQ(counter.moves, beforeMoves + 1);

    // Nor does anything once the watcher has gone, though a watcher elsewhere below still hears.
    hand.Position();
    MoveCounter stayer;
    SceneObject& stayerObject = other.AddChild("stayer");
    stayerObject.AddWatcher(stayer);
    stayerObject.Position();
    hand.RemoveWatcher(counter);
    other.SetLocalPosition({0, 0, 5});
    EXPECT_EQ(counter.moves, beforeMoves + 1);
    EXPECT_EQ(stayer.moves, 1);
    hand.SetParent(&root);
    hand.Position();
    root.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(counter.moves, beforeMoves + 1);
}

} // namespace
} // namespace Halvesk
