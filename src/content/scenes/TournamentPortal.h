#pragma once

#include "platform/math/Pose.h"

namespace Halvesk {

class Scene;

/// The portal that invites the players of a match into a tournament whose enrolment has opened. It stands ahead of
/// the platform on which they start, to the left, where it hides neither the road nor the gate. It stays closed in
/// builds that are not for tournaments.
void AddTournamentPortal(Scene& scene, const Pose& startPlatform);

} // namespace Halvesk
