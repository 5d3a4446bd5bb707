#pragma once

namespace Halvesk {

/// The lifetime counters of the achievements, in the plain preferences.
class AchivementsPrefs {
public:
    /// "KilledOrcs".
    static int OrcKilled();
    static void SetOrcKilled(int count);
    /// "HeadShots".
    static int HeadShots();
    static void SetHeadShots(int count);
    /// "WindowShots".
    static int WindowShots();
    static void SetWindowShots(int count);
    /// "FiredArrows".
    static int FiredArrows();
    static void SetFiredArrows(int count);
};

} // namespace Halvesk
