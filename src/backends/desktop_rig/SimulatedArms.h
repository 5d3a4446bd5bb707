#pragma once

#include "backends/desktop_rig/Senses.h"

namespace Halvesk {

/// Both hands on a two-handed item, as they took it.
struct TwoHandedGrip {
    Handles handles;
    /// The way the head looked then: the hands turn about the pivot as the head has turned since.
    Quaternion view;
};

/// What the owner of the arms wants in this frame.
struct ArmsIntent {
    /// The point in the play area that the bow or the laser aims at.
    Vector3 target{0, 1.7f, 25};
    /// With a bow: nock and draw while true, and shoot when it ends. Otherwise it is the trigger.
    bool fire = false;
    /// Where to hold the stick for the next shot; zero for a plain arrow.
    Vector2 spell{};
    /// Reach for the item if there is one, close the hand, and hold it up.
    bool grab = false;
    std::optional<Vector3> item;
    /// Hold what the hand carries to the mouth, as a horn is blown.
    bool toMouth = false;
    /// Takes both handles, the drawing hand first, and aims the item with the head; `fire` is then its trigger.
    std::optional<TwoHandedGrip> bothHands;
    /// Reaches the carried item out along the line of sight, as far as an arm goes, to touch what the view is on.
    bool touch = false;
};

/// Moves two controllers as an archer's arms would. The desktop rig and the test driver both shoot with it.
class SimulatedArms {
public:
    /// Sets both poses, and the triggers, grips and sticks that the motions need.
    void Move(const ArmsIntent& intent, const HandsFeel& feel, float seconds, InputState& state);

    /// Where the bow is held, and so where its arrows start.
    static Vector3 BowGrip(const Pose& head, Hand dominant);
    /// Where a hand holds a thing to the lips, pointing ahead.
    static Pose AtMouth(const Pose& head);

    bool IsAtRest() const { return stage == Stage::Resting; }
    bool IsFullyDrawn() const { return stage == Stage::Drawing && draw == 1; }
    bool HasReleased() const { return stage == Stage::FollowingThrough; }
    /// In 0..1.
    float Draw() const { return stage == Stage::Drawing ? draw : 0; }

private:
    enum class Stage { Resting, Reaching, Drawing, FollowingThrough };

    void Enter(Stage next);
    void AdvanceShot(const ArmsIntent& intent, const HandsFeel& feel, float seconds);
    void PoseForBow(const ArmsIntent& intent, const HandsFeel& feel, InputState& state) const;
    void PoseForLaser(const ArmsIntent& intent, const HandsFeel& feel, InputState& state) const;
    void ReachOut(const ArmsIntent& intent, const HandsFeel& feel, float seconds, InputState& state);
    Vector3 DrawingHand(const Vector3& eye, const Pose& bow, const HandsFeel& feel) const;
    void HoldBoth(const ArmsIntent& intent, const HandsFeel& feel, float seconds, InputState& state);
    void Touch(const HandsFeel& feel, InputState& state) const;

    Stage stage = Stage::Resting;
    float secondsInStage = 0;
    float draw = 0;
    /// A click is a whole shot, even if the button is up again before the arrow is nocked.
    bool isShotWanted = false;
    /// The button must go up once after a menu closes, or the click that closed it would shoot.
    bool isFireSpent = false;
    float secondsGrabbing = 0;
    float secondsHoldingBoth = 0;
    /// From the lowered bow at 0 to the bow on the aim line at 1.
    float raised = 1;
};

} // namespace Halvesk
