/*
 * Checks the order in which components are woken, enabled, started, updated and destroyed, and how
 * scenes, templates, searches and parents treat them. Diarist components append each callback to
 * one shared diary, and reading it empties it, so an expectation sees only what happened since the
 * last reading. The tests begin with an inactive tree of two objects, to which they add components
 * before they activate it. Several steps take effect only when a frame runs.
 */
#include "platform/scene/SceneService.h"
#include "platform/scene/Template.h"
#include "platform/system/Time.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

using testing::ElementsAre;

/// Marks the objects that a search is to find.
struct IMark {
    virtual ~IMark() = default;
};
class Mark : public Component, public IMark {};

/// Writes each of its callbacks into a shared diary.
class Diarist : public Component {
public:
    // Shared by the diarists of all objects, since the order between objects is what counts. It
    // outlives a test, so the fixture clears it.
    static inline std::string diary;

    std::function<void()> whenEnabled;
    std::function<void()> whenUpdated;

    static std::string Read() { return std::exchange(diary, ""); }
    void RestFromUpdates() { RestFrom(Phase::Update); }
    void ResumeUpdates() { Resume(Phase::Update); }

private:
    void Note(const char* what, const std::function<void()>& then = {}) {
        diary += fmt::format("{}{}.{}", diary.empty() ? "" : " ", Object().name, what);
        // The entry is written before the hook runs, so whatever the hook causes is noted after
        // it.
        if (then) {
            then();
        }
    }

    void Awake() override { Note("awake"); }
    void Enabled() override { Note("on", whenEnabled); }
    void Start() override { Note("start"); }
    void Update() override { Note("update", whenUpdated); }
    void Disabled() override { Note("off"); }
    void Destroyed() override { Note("gone"); }
};

class LifeCycle : public SceneTest {
protected:
    LifeCycle() {
        Diarist::diary.clear();
        // The tree is inactive while a test builds it, so that nothing wakes until the test
        // activates the root.
        root.SetActive(false);
    }

    /// What the tree writes as it is deactivated, activated again, and runs a frame.
    std::string Reactivated() {
        root.SetActive(false);
        root.SetActive(true);
        StepFrames();
        return Diarist::Read();
    }

    SceneObject& root = NewObject("a");
    SceneObject& child = root.AddChild("b");
};

TEST_F(LifeCycle, TheWholeTreeWakesBeforeAnythingIsEnabledAndStartsLater) {
    root.Add<Diarist>();
    child.Add<Diarist>();
    // A disabled component is woken with the rest, but gets no "on", "start" or "update".
    root.AddChild("disabled").Add<Diarist>().SetEnabled(false);

    root.SetActive(true);
    EXPECT_EQ(Diarist::Read(), "a.awake b.awake disabled.awake a.on b.on");
    StepFrames();
    EXPECT_EQ(Diarist::Read(), "a.start b.start a.update b.update");

    // Neither "awake" nor "start" appears again, as each comes once in a component's life.
    EXPECT_EQ(Reactivated(), "a.off b.off a.on b.on a.update b.update");
}

TEST_F(LifeCycle, ACallbackMayUndoTheActivationThatCalledIt) {
    root.Add<Diarist>().whenEnabled = [&] { root.SetActive(false); };
    child.Add<Diarist>();

    root.SetActive(true);
    StepFrames();
    // The child was awake before the root's callback ran, but it is never enabled, so it gets no
    // "off" either.
    EXPECT_EQ(Diarist::Read(), "a.awake b.awake a.on a.off");
}

TEST_F(LifeCycle, ARestingComponentIsLeftOutUntilItResumesAndThenComesLast) {
    auto& first = root.Add<Diarist>();
    child.Add<Diarist>();
    root.SetActive(true);
    StepFrames();
    Diarist::Read();

    first.RestFromUpdates();
    StepFrames();
    EXPECT_EQ(Diarist::Read(), "b.update");

    // The rest outlasts a deactivation: the first diarist is switched off and on but still not
    // updated.
    EXPECT_EQ(Reactivated(), "a.off b.off a.on b.on b.update");

    // Resuming twice must not enter it twice, or it would be updated two times in a frame.
    first.ResumeUpdates();
    first.ResumeUpdates();
    StepFrames();
    EXPECT_EQ(Diarist::Read(), "b.update a.update");
}

TEST_F(LifeCycle, DestroyingWaitsForTheEndOfTheFrameAndEmptiesEveryReference) {
    const Ref<Diarist> below = child.Add<Diarist>();
    const Ref<SceneObject> object = root;
    root.SetActive(true);
    StepFrames();
    Diarist::Read();

    root.Destroy();
    EXPECT_TRUE(below);
    StepFrames();
    // The component still gets its update in the frame in which it is destroyed.
    EXPECT_EQ(Diarist::Read(), "b.update b.off b.gone");
    EXPECT_FALSE(below);

    // The new component may take the place of the old one, and the old references must not come to
    // point at it.
    NewObject("takes the freed slot").Add<Diarist>();
    EXPECT_FALSE(object || below);
}

TEST_F(LifeCycle, AnEmptyReferenceAbortsOneCallbackAndNamesItsObject) {
    child.Add<Diarist>().whenUpdated = [] { Ref<SceneObject>()->SetActive(true); };
    // This destroys the whole tree, itself included, in the middle of the updates.
    root.AddChild("c").Add<Diarist>().whenUpdated = [&] { root.DestroyNow(); };
    root.SetActive(true);
    StepFrames();

    EXPECT_THAT(TakeFaults(), ElementsAre("Diarist on a/b: followed an empty reference"));
    // The update after the faulty one still runs. The tree is then switched off as a whole before
    // the first "gone".
    EXPECT_THAT(Diarist::Read(), testing::EndsWith("b.update c.update b.off c.off b.gone c.gone"));
}

TEST_F(LifeCycle, ATemplateCanBeReadWithoutWakingACopy) {
    const Template diarist("t", [](SceneObject& copy) { copy.Add<Diarist>(); });
    // The component can be read here although no callback of it has run, as the empty diary shows
    // below.
    EXPECT_TRUE(diarist.Get<Diarist>());
    diarist.InstantiateInactive();
    EXPECT_FALSE(Scenes::Find<Diarist>());
    EXPECT_EQ(Diarist::Read(), "");

    EXPECT_THAT(diarist.Instantiate({1, 2, 3}).Position(), IsNear({1, 2, 3}));
    EXPECT_EQ(Diarist::Read(), "t.awake t.on");
    // The two are the inactive copy and the active one. What the template keeps for reading is not
    // counted.
    EXPECT_EQ(Scenes::FindAll<Diarist>(Inactive::Include).size(), 2u);
}

TEST_F(LifeCycle, ALevelReplacesEverythingButPersistentObjects) {
    for (const char* name : {"level", "extra"}) {
        Scenes::Register(name, [name](Scene& scene) { scene.Add(name).Add<Diarist>(); });
    }
    const Ref<SceneObject> kept = child;
    const Ref<SceneObject> lost = root;
    Scenes::MakePersistent(child);
    // The child owns the handler, and as it is persistent the handler lives through the load.
    Scenes::OnSceneLoaded.Add(&child, [] { Diarist::diary += " loaded"; });

    Time::SetScale(0.5f);
    Scenes::Load("level");
    StepFrames();
    // The scene is announced after its objects are enabled and before they start.
    EXPECT_EQ(Diarist::Read(), "level.awake level.on loaded level.start level.update");
    EXPECT_EQ(Time::Scale(), 0.5f) << "a pause outlasts the load";
    // The child outlives its parent, so being persistent must free it from the root.
    EXPECT_TRUE(kept && !lost);

    Scenes::Load("extra", LoadMode::Additive);
    StepFrames();
    EXPECT_EQ(Scenes::Active().Name(), "level");
    EXPECT_EQ(Scenes::FindObject("extra")->OwningScene().Name(), "extra");

    Scenes::Load("level");
    Scenes::Load("extra", LoadMode::Additive);
    StepFrames(3);
    // Neither the earlier "extra" nor the one asked for right behind the level is left.
    EXPECT_FALSE(Scenes::FindObject("extra"));
    EXPECT_FALSE(Scenes::Load("nowhere"));
}

TEST_F(LifeCycle, SearchesGoByInterfaceAndNameAndKeepTheOrderOfChildren) {
    root.SetActive(true);
    child.Add<Mark>();
    SceneObject& hidden = root.AddChild("c");
    hidden.Add<Mark>();
    hidden.SetActive(false);
    root.AddChild("d");
    // An interface can be searched for as well as a component. The mark on the inactive object is
    // left out unless asked for.
    EXPECT_EQ(Scenes::FindAll<IMark>().size(), 1u);
    EXPECT_EQ(Scenes::FindAll<IMark>(Inactive::Include).size(), 2u);
    EXPECT_FALSE(Scenes::FindObject("c"));
    EXPECT_EQ(Scenes::FindObject("c", Inactive::Include).Get(), &hidden);

    const auto names = [&] {
        std::string all;
        for (const SceneObject* each : root.Children()) {
            all += each->name;
        }
        return all;
    };
    EXPECT_EQ(names(), "bcd");
    child.SetParent(nullptr);
    // Coming back to the same parent puts the child last, not in its old place.
    child.SetParent(&root);
    EXPECT_EQ(names(), "cdb");
}

TEST_F(LifeCycle, ReparentingUnderAMirrorKeepsTheWorldPoseAndScale) {
    SceneObject& mirror = NewObject("mirror", {5, 0, 1});
    mirror.SetLocalEulerAngles({10, 70, 30});
    // The scale has the same size on each axis, so position, rotation and scale can hold the
    // child's pose exactly. An uneven one would also shear it.
    mirror.SetLocalScale({-2, 2, 2});
    child.SetPose({{1, 2, 3}, Euler(20, 40, 60)});
    // This point is off the child's origin, so it shows an error in rotation or scale as well as
    // in position.
    const Vector3 tip = child.TransformPoint({1, 2, 3});

    child.SetParent(&mirror);
    EXPECT_THAT(child.TransformPoint({1, 2, 3}), IsNear(tip));
    EXPECT_THAT(child.EulerAngles(), IsNear({20, 40, 60}, 0.01f));

    child.SetLocalScale(1);
    // With a local scale of 1, this is the point in the mirror's own space. Taking it on through
    // the mirror must give the same place as asking the child.
    const Vector3 inMirror = child.LocalPosition() + child.LocalRotation() * Vector3{1, 2, 3};
    EXPECT_THAT(child.TransformPoint({1, 2, 3}), IsNear(mirror.TransformPoint(inMirror)));

    // A flattened parent cannot keep the pose, but must not poison it either.
    mirror.SetLocalScale(0);
    child.SetParent(nullptr);
    child.SetParent(&mirror);
    child.SetParent(nullptr);
    for (const Vector3& each : {child.Position(), child.Scale(), child.Forward()}) {
        EXPECT_FALSE(glm::any(glm::isnan(each))) << testing::PrintToString(each);
    }
}

} // namespace
} // namespace Halvesk
