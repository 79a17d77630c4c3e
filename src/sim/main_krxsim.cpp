// krx-sim: a simulated KRX310-LT controller behind a pseudo-terminal. Prints
// the port name to open (for example pts/4) on its first output line and
// serves until SIGTERM or SIGINT.

#include <atomic>
#include <charconv>
#include <chrono>
#include <ctime>
#include <thread>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sim/live_variation.h"
#include "sim/pty_server.h"
#include "sim/sim_controller.h"

namespace {

// Set by the signal handler and read by server.serve and by the varying thread; both stop once it
// is true.
std::atomic<bool> g_stop{false};

// Only sets the flag; each loop notices it on its next check.
void OnSignal(int) { g_stop.store(true); }

void PrintUsage() {
    std::cerr << "usage: krx-sim [options]\n"
                 "  --device NAME          device name in the identification (KRX310)\n"
                 "  --modification TEXT    modification (LT)\n"
                 "  --software 0xHHLL      software version (0x0101)\n"
                 "  --password TEXT        administrative password\n"
                 "  --config FILE.cnt      initial configuration (area 1)\n"
                 "  --system-parameters HEX  the 8 bytes of area 5, e.g. 0102030405060708\n"
                 "  --restart-silence MS   deaf time after a restart (1500)\n"
                 "  --pace                 19200 baud line timing\n"
                 "  --steady               live values that do not move (else they vary as on a site)\n"
                 "  --trace                a line \"request CC\" on stdout for every frame heard\n"
                 "  --fault NAME           fault switch, repeatable:";
    // The fault names end the usage text, on one line and separated by spaces.
    for (const std::string& name : krx::sim::FaultSwitchNames()) {
        std::cerr << ' ' << name;
    }
    std::cerr << '\n';
}

// Base 0 accepts decimal, 0x hexadecimal or 0-prefixed octal, so 0x0101 gives 257. The used count
// rejects trailing text such as 1500ms. Text that is not a number, or is out of range, throws
// std::invalid_argument or std::out_of_range, and both are logic_errors.
bool ParseUnsigned(std::string_view text, unsigned long& value) {
    try {
        std::size_t used = 0;
        value = std::stoul(std::string(text), &used, 0);
        return used == text.size();
    } catch (const std::logic_error&) {  // not a number, or too large
        return false;
    }
}

// "0A0b..." as bytes; empty for an odd length or a character that is not hex.
std::vector<std::uint8_t> ParseHex(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    // Empty text also gives no bytes, which the caller's size check rejects.
    if (text.size() % 2 != 0) {
        return bytes;
    }
    // Each pair is read on its own in base 16, so 0A0b gives 0x0A and 0x0B. A pair that does not
    // parse whole, such as 1g, empties the whole result.
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        if (error != std::errc() || end != text.data() + i + 2) {
            return {};
        }
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

}  // namespace

// Options are applied in order to the simulated device before anything is served. The exit code is
// 2 for bad options, 1 when no pseudo-terminal opens, and 0 after a signal or --help.
int main(int argc, char** argv) {
    auto controller = std::make_shared<krx::sim::SimController>();
    krx::sim::SimFaults faults;
    bool trace = false;
    bool steady = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Takes the option's value by moving i past it; an option with no value after it exits
        // with 2 at once.
        const auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) {
                std::cerr << "krx-sim: " << option << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        unsigned long number = 0;
        if (option == "--device") {
            const std::string text(value());
            controller->withDevice([&](krx::sim::SimDevice& d) { d.identity().deviceName = text; });
        } else if (option == "--modification") {
            const std::string text(value());
            controller->withDevice([&](krx::sim::SimDevice& d) { d.identity().modification = text; });
        } else if (option == "--software") {
            // The number must fit the 16-bit version field.
            if (!ParseUnsigned(value(), number) || number > 0xFFFF) {
                std::cerr << "krx-sim: bad software version\n";
                return 2;
            }
            controller->withDevice([&](krx::sim::SimDevice& d) {
                d.identity().softwareVersion = static_cast<std::uint16_t>(number);
            });
        } else if (option == "--password") {
            const std::string text(value());
            controller->withDevice([&](krx::sim::SimDevice& d) { d.setPassword(text); });
        } else if (option == "--config") {
            const std::string file(value());
            const bool loaded = controller->withDevice(
                [&](krx::sim::SimDevice& d) { return d.memory().loadConfigFile(file); });
            if (!loaded) {
                std::cerr << "krx-sim: cannot read configuration " << file << '\n';
                return 2;
            }
        } else if (option == "--system-parameters") {
            const std::vector<std::uint8_t> bytes = ParseHex(value());
            // The size is checked first, so setArea runs only with exactly 8 bytes; a refusal from
            // setArea also counts as failure.
            const bool stored = bytes.size() == 8 && controller->withDevice([&](krx::sim::SimDevice& d) {
                return d.memory().setArea(5, bytes);
            });
            if (!stored) {
                std::cerr << "krx-sim: system parameters need 8 bytes in hex\n";
                return 2;
            }
        } else if (option == "--restart-silence") {
            if (!ParseUnsigned(value(), number)) {
                std::cerr << "krx-sim: bad restart silence\n";
                return 2;
            }
            controller->setRestartSilence(std::chrono::milliseconds(number));
        } else if (option == "--pace") {
            faults.linePacing = true;
        } else if (option == "--steady") {
            steady = true;
        } else if (option == "--trace") {
            trace = true;
        } else if (option == "--fault") {
            const std::string_view name = value();
            if (!krx::sim::ApplyFaultSwitch(faults, name)) {
                std::cerr << "krx-sim: unknown fault " << name << '\n';
                PrintUsage();
                return 2;
            }
        } else {
            // Any unknown option, --help included, prints the usage; only --help exits with 0.
            PrintUsage();
            return option == "--help" ? 0 : 2;
        }
    }
    // Set once after the loop, because --pace and each --fault only change the local faults.
    controller->setFaults(faults);

    krx::sim::PtyServer server(controller);
    std::string error;
    if (!server.open(error)) {
        std::cerr << "krx-sim: cannot open a pseudo-terminal: " << error << '\n';
        return 1;
    }
    // The handlers go in after the pseudo-terminal opens; value-initialising the struct leaves the
    // mask empty and the flags at zero.
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    // The port name has to be the first line on stdout, ahead of any trace lines.
    std::cout << server.portName().toStdString() << std::endl;  // endl flushes
    // Tracing starts only once the port name is out.
    if (trace) server.traceRequests(std::cout);
    // The live values move as on a site, five times a second.
    std::thread varying;
    if (!steady) {
        // Varying starts from the device's live values after all options are applied. Each round
        // varies this same base, so changes never pile up.
        const krx::sim::SimLiveStatus base = controller->withDevice([](krx::sim::SimDevice& d) { return d.live(); });
        varying = std::thread([controller, base] {
            const auto start = std::chrono::steady_clock::now();
            while (!g_stop.load()) {
                // The seconds since the thread started drive the drift, the ripple and the dips.
                // The local clock gives the hour for the temperature, so 14:30 becomes 14.5.
                const double seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                const std::time_t now = std::time(nullptr);
                std::tm local{};
                // localtime_r fills the local struct instead of shared static storage.
                localtime_r(&now, &local);
                const double hour = local.tm_hour + local.tm_min / 60.0;
                const krx::sim::SimLiveStatus live = krx::sim::VariedLiveStatus(base, seconds, hour);
                // Each round replaces the device's whole live record.
                controller->withDevice([&live](krx::sim::SimDevice& d) { d.live() = live; });
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        });
    }
    // serve returns once g_stop is set. The varying thread then ends within one 200 ms sleep, and
    // the join waits for it.
    server.serve(g_stop);
    if (varying.joinable()) varying.join();
    return 0;
}
