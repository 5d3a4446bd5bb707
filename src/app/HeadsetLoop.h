#pragma once

namespace Halvesk {

class Headset;

/// Runs the game in the headset until either of them quits. Throws HeadsetLost if the headset goes away.
void PlayInHeadset(Headset& headset);

} // namespace Halvesk
