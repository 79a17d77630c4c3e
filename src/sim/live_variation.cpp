#include "sim/live_variation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace krx::sim {

SimLiveStatus VariedLiveStatus(const SimLiveStatus& steady, double seconds, double hourOfDay) {
    SimLiveStatus live = steady;
    constexpr double kTwoPi = 2 * std::numbers::pi;
    // Input 1: a slow drift over ten minutes, and a ripple.
    const double drift = 250 * std::sin(kTwoPi * seconds / 600) + 15 * std::sin(kTwoPi * seconds / 7);
    live.inputs[0] = std::uint16_t(std::clamp(steady.inputs[0] + drift, 0.0, 4095.0));
    // The mains: 2.6 V lower for a few seconds every minute and a half.
    const double phase = std::fmod(seconds + kMainsDipEverySeconds / 2, kMainsDipEverySeconds);
    if (phase < kMainsDipSeconds) live.mains = std::uint8_t(std::max(0, steady.mains - 26));
    // The GSM level wanders by a few steps.
    const double level = steady.signalLevel + 4 * std::sin(kTwoPi * seconds / 240) + 2 * std::sin(kTwoPi * seconds / 37);
    live.signalLevel = std::uint8_t(std::clamp(std::lround(level), 0L, 31L));
    // The board: coolest before dawn, warmest in the afternoon, 8 degrees apart.
    const double temperature = steady.temperature + 4 * std::sin(kTwoPi * (hourOfDay - 9) / 24);
    live.temperature = std::int8_t(std::lround(temperature));
    return live;
}

}  // namespace krx::sim
