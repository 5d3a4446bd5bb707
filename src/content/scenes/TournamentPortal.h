#pragma once

#include "platform/math/Pose.h"

namespace Halvesk {

class Scene;

/// The portal that invites the players of a match into a tournament whose enrolment has opened. It stands on the
/// ground at `offset` from the platform on which they start, turned towards them, where it hides neither the enemies'
/// way nor what they defend. It stays closed in builds that are not for tournaments.
void AddTournamentPortal(Scene& scene, const Pose& startPlatform, const Vector3& offset = {-7, 0, 10});

} // namespace Halvesk
