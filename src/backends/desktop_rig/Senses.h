#pragma once

#include "platform/input/InputSource.h"

#include <optional>

namespace Halvesk {

/// What a player would see and feel of the things in their hands. Lengths are in metres.
struct HandsFeel {
    /// The hand that draws the string and holds the laser.
    Hand dominant = Hand::Right;
    /// The hand whose stick chooses a spell.
    Hand spellHand = Hand::Left;
    bool holdsBow = false;
    /// The drawing hand has an arrow to nock.
    bool hasArrow = false;
    /// That arrow is on the bow, or on its way there.
    bool isNocked = false;
    /// The drawing hand carries something taken from a rack.
    bool holdsItem = false;

    /// From the grip back to the string at rest, and from there to a full draw.
    float stringRest = 0.15f;
    float fullDraw = 0.667f;
    /// The bow aims from a point beside the drawing hand: this far to the left at a full draw, and this far above.
    float aimOffsetLeft = 0;
    float aimOffsetUp = 0;
};

/// Where a two-handed item is taken, in the play area: a handle for each hand, and the point about which it turns.
struct Handles {
    Vector3 left;
    Vector3 right;
    Vector3 pivot;
};

/// What a player knows of the game around them.
struct Situation {
    /// Where in the play area the window of a match's menu stands, while it waits for a press.
    std::optional<Vector3> menu;
    /// Which window that is: the next one may open where the last stood, and is another to read all the same.
    const void* menuWindow = nullptr;
    bool canSnapTurn = false;
    bool hasCompany = false;
    /// The bow hand carries the standings, which show while its second face button is held.
    bool hasStandingsOnHand = false;
    /// A keyboard of the game is open for a line of text, which the desktop's letters, digits and space type.
    bool isTyping = false;
    /// The platform underfoot, if any, and the way it faces in the play area: towards the fight it was built for.
    int platform = -1;
    std::optional<Vector3> platformFacing;
};

/// The rig's only knowledge of the game: no more than a person in a headset has.
class Senses {
public:
    virtual ~Senses() = default;

    virtual HandsFeel Feel() = 0;
    /// How far ahead of that pose in the play area lies the thing that a laser would meet, in metres.
    virtual float DistanceAhead(const Pose& eye) = 0;
    /// Where in the play area something lies that can be picked up, within reach in front of that pose.
    virtual std::optional<Vector3> ItemAhead(const Pose& eye) = 0;
    /// The handles of a two-handed item within reach in front of that pose.
    virtual std::optional<Handles> HandlesAhead(const Pose& eye) = 0;
    virtual Situation Notice() = 0;
};

} // namespace Halvesk
