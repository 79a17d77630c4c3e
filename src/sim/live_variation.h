#pragma once
// How the simulated controller's live values move, the way a real site's
// do, so the trends show something when the program is tried without a
// controller: input 1 drifts slowly, the mains dips for a few seconds now and
// then (a pump starting), the GSM level wanders, the board temperature
// follows the hours of the day. A pure function of the time.

#include "sim/sim_records.h"

namespace krx::sim {

// The live values `steady` gives at `seconds` since the simulator started,
// at `hourOfDay` (0..24, fractional) local time.
SimLiveStatus VariedLiveStatus(const SimLiveStatus& steady, double seconds, double hourOfDay);

// The mains dips for this long, every this often (from 45 s on).
inline constexpr double kMainsDipSeconds = 3;
inline constexpr double kMainsDipEverySeconds = 90;

}  // namespace krx::sim
