/*
 * Checks events, and routines that wait, through an actor that appends a letter to a string at
 * each step. The string then shows both what ran and in which order. A routine runs at once up to
 * its first wait, and later parts follow as the test steps time forward.
 */
#include "platform/scene/Component.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

class Actor : public Component {
public:
    // One event serves all actors, and an actor hears it only while it is enabled.
    static inline Event<int> OnCue;

    std::string said;
    bool mayGoOn = false;

    void SayNumber(int number) { said += std::to_string(number); }
    void SayX() { said += "x"; }

    Routine Inner() {
        said += "b";
        co_await Seconds(1);
        said += "c";
    }

    Routine Outer() {
        said += "a";
        co_await Inner();
        co_await Until([this] { return mayGoOn; });
        said += "d";
    }

    Routine Leave() {
        // This ends the actor's routines, yet the step that is running goes on to its next wait,
        // so "bye" is still said.
        Object().SetActive(false);
        said += "bye";
        co_await NextFrame();
        said += "never";
    }

    Routine Sleep(Waiting waiting) {
        co_await waiting;
        said += "!";
    }

    Routine Stumble() {
        co_await NextFrame();
        // The fault comes after a wait, when the routine is resumed by a frame and no longer by
        // its starter.
        Ref<Actor>()->SayX();
    }

    Routine FollowStumble() {
        co_await Stumble();
        said += "never";
    }

private:
    void Enabled() override { WhileEnabled(OnCue, &Actor::SayNumber); }
};

class Scripts : public SceneTest {
protected:
    Actor& actor = NewObject().Add<Actor>();
};

TEST_F(Scripts, HandlersRunInOrderOverASnapshotAndTheLastMatchIsRemoved) {
    Event<int> event;
    event.Add(&actor, &Actor::SayX);
    event.Add(&actor, [&] { event.Remove(&actor, &Actor::SayX); });
    event.Add(&actor, &Actor::SayNumber);
    event.Add(&actor, &Actor::SayX);

    event(1);
    event(2);
    event(3);
    // The first call removes the last SayX, but its snapshot still runs it: "x1x". The second
    // removes the other one after it has spoken: "x2". The third finds none to remove: "3".
    EXPECT_EQ(actor.said, "x1xx23");
}

TEST_F(Scripts, SubscriptionsEndWithDisablingAndWithDestruction) {
    actor.SetEnabled(false);
    Actor::OnCue(1);
    actor.SetEnabled(true);
    Actor::OnCue(2);
    EXPECT_EQ(actor.said, "2");

    Event<> event;
    event.Add([&] { actor.DestroyNow(); });
    // This handler is already in the running snapshot when its owner dies, so the owner has to be
    // checked just before the call.
    event.Add(&actor, [] { ADD_FAILURE() << "called after its owner was destroyed"; });
    event();
}

TEST_F(Scripts, ARoutineStartsAtOnceNestsAndOutlastsDisabling) {
    const RoutineHandle handle = actor.StartRoutine(actor.Outer());
    actor.SetEnabled(false);
    Step(0.9f);
    EXPECT_EQ(actor.said, "ab");
    // That makes 1.4 s in all, past the wait of 1 s, and the routine now stands at its condition.
    Step(0.5f);
    EXPECT_EQ(actor.said, "abc");
    actor.mayGoOn = true;
    StepFrames();
    EXPECT_EQ(actor.said, "abcd");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Scripts, DeactivationEndsRoutinesAfterTheirStepButNotDelayedCalls) {
    actor.StartRoutine(actor.Sleep(Seconds(0.1f)));
    actor.CallAfter(0.5f, [&] { actor.SayX(); });
    actor.CallAfter(0.5f, [&] { actor.SayNumber(0); }).Stop();
    actor.StartRoutine(actor.Leave());
    // Being active again does not bring back the sleeping routine, which would have said "!" after
    // 0.1 s.
    actor.Object().SetActive(true);
    Step(1);
    EXPECT_EQ(actor.said, "byex");
}

TEST_F(Scripts, OnlyScaledWaitsStandStillInAPause) {
    Time::SetScale(0);
    for (const Waiting& wait :
         {Seconds(0), RealSeconds(0.2f), NextFrame(), EndOfFrame(), Seconds(0.2f), Seconds(Infinity)}) {
        actor.StartRoutine(actor.Sleep(wait));
    }
    Step(1);
    // The four are the zero wait, the real seconds, the next frame and the end of the frame.
    EXPECT_EQ(actor.said, "!!!!");
    Time::SetScale(20);
    // This one frame counts twenty times and so outlasts the wait of 0.2 s. The infinite wait goes
    // on.
    StepFrames();
    EXPECT_EQ(actor.said, "!!!!!");
}

TEST_F(Scripts, AFaultInANestedRoutineEndsItsCallerToo) {
    actor.StartRoutine(actor.FollowStumble());
    StepFrames(3);
    EXPECT_EQ(actor.said, "");
    // The fault is reported once, although it ends two routines.
    EXPECT_EQ(TakeFaults().size(), 1u);
}

} // namespace
} // namespace Halvesk
