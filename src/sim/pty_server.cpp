/*
 * Runs the simulated controller behind the master side of a pseudo-terminal. open() creates a raw
 * pty and records the slave's name; serve() then loops: it reads bytes from the master, stamps
 * each with the time its last bit would arrive, hands the bytes whose time has passed to the
 * SimController, and writes the controller's replies back one byte time apart. Each direction
 * keeps its own queue and its own time cursor, so with line pacing off every byte is due at once.
 * serve() uses the master descriptor that open() sets, and it is the only place the trace stream
 * is written.
 */
#include "sim/pty_server.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <thread>
#include <vector>

namespace krx::sim {
namespace {

using Clock = std::chrono::steady_clock;
// Upper bound on each sleep in serve(), so a raised stop flag is noticed within this time even on
// an idle line.
constexpr std::chrono::milliseconds kStopCheck{50};

// A received byte held back until pacing says it has fully arrived.
struct PendingByte {
    std::uint8_t value;
    Clock::time_point arrival;  // when its stop bit has been received
};

}  // namespace

PtyServer::PtyServer(std::shared_ptr<SimController> controller)
    : controller_(std::move(controller)) {}

// The -1 defaults mark descriptors that were never opened, so only ends that open() obtained are
// closed.
PtyServer::~PtyServer() {
    if (master_ >= 0) {
        ::close(master_);
    }
    if (slave_ >= 0) {
        ::close(slave_);
    }
}

bool PtyServer::open(std::string& error) {
    // Raw mode turns off echo, line editing and character translation, so frame bytes pass through
    // unchanged.
    termios raw{};
    cfmakeraw(&raw);
    // A pty does not enforce baud; the speed is only what a client of the slave reads back, and
    // serve() does the actual timing.
    cfsetispeed(&raw, B19200);
    cfsetospeed(&raw, B19200);
    std::array<char, 256> name{};
    // On failure the reason is taken from errno and nothing else is set.
    if (::openpty(&master_, &slave_, name.data(), &raw, nullptr) != 0) {
        error = std::strerror(errno);
        return false;
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    // For example "/dev/pts/4" becomes "pts/4"; a name without the prefix is kept as it is.
    std::string path(name.data());
    constexpr std::string_view kDev = "/dev/";
    if (path.starts_with(kDev)) {
        path.erase(0, kDev.size());
    }
    portName_ = QString::fromStdString(path);
    return true;
}

void PtyServer::serve(const std::atomic<bool>& stop) {
    std::deque<PendingByte> incoming;
    std::deque<std::uint8_t> outgoing;
    Clock::time_point rxLineFree{};  // when the receive line is idle again
    Clock::time_point txNext{};      // when the next outgoing byte is on the wire
    std::array<std::uint8_t, 4096> chunk{};

    while (!stop.load()) {
        // The switch is read again on every pass, so a change of pacing takes effect on the next
        // loop. With pacing off, byteTime is zero and every timestamp collapses to the time the
        // byte was read.
        const bool paced = controller_->faults().linePacing;
        const auto byteTime = paced ? std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double, std::micro>(kByteTimeUs))
                                    : Clock::duration::zero();
        Clock::time_point now = Clock::now();

        // Hand every byte that has fully arrived to the controller.
        while (!incoming.empty() && incoming.front().arrival <= now) {
            const Clock::time_point at = incoming.front().arrival;
            std::vector<std::uint8_t> bytes;
            while (!incoming.empty() && incoming.front().arrival <= now) {
                bytes.push_back(incoming.front().value);
                incoming.pop_front();
            }
            const auto reply = controller_->receive(bytes, at);
            // traced_ counts the frames already printed, so each pass prints only the frames heard
            // since. Once clearRequests() has shrunk the list below that count, requestsFrom
            // returns nothing.
            if (trace_) {
                for (const auto& frame : controller_->requestsFrom(traced_)) {
                    ++traced_;
                    char line[16];
                    // Prints the command byte frame[1], or 00 for a frame too short to have one.
                    std::snprintf(line, sizeof line, "request %02X\n",
                                  frame.size() > 1 ? frame[1] : 0);
                    *trace_ << line << std::flush;
                }
            }
            if (!reply.empty()) {
                // With an empty queue, the first reply byte is due one byte time after the
                // request's arrival, but never earlier than the cursor already stands. With bytes
                // still queued, the reply simply follows them.
                if (outgoing.empty()) {
                    txNext = std::max(txNext, at + byteTime);
                }
                outgoing.insert(outgoing.end(), reply.begin(), reply.end());
            }
        }

        // Give out every byte whose time has come.
        std::vector<std::uint8_t> due;
        // Bytes are released while the cursor is not in the future, and the cursor advances one
        // byte time per byte; with pacing off it never advances, so the whole queue goes at once.
        while (!outgoing.empty() && txNext <= now) {
            due.push_back(outgoing.front());
            outgoing.pop_front();
            txNext += byteTime;
        }
        std::size_t written = 0;
        // Retries after a short sleep on EAGAIN, EINTR or a zero-byte write until every due byte
        // is written.
        while (written < due.size()) {
            const ssize_t n = ::write(master_, due.data() + written, due.size() - written);
            if (n > 0) {
                written += static_cast<std::size_t>(n);
            } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                break;  // nobody listening: the bytes are lost, as on a line
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }

        // Sleep until the next byte is due, input arrives or the stop check.
        Clock::time_point wake = now + kStopCheck;
        if (!incoming.empty()) {
            wake = std::min(wake, incoming.front().arrival);
        }
        if (!outgoing.empty()) {
            wake = std::min(wake, txNext);
        }
        // Clamped at zero so a deadline already past polls without waiting.
        const auto wait = std::max(Clock::duration::zero(), wake - Clock::now());
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
        // For example a 1.5 s wait becomes 1 second and 500000000 nanoseconds.
        timespec timeout{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
        pollfd fd{master_, POLLIN, 0};
        // On a timeout or error the loop restarts and recomputes what is due.
        const int ready = ::ppoll(&fd, 1, &timeout, nullptr);
        if (ready <= 0) {
            continue;
        }
        // Hang-up or error without data: the short sleep keeps the loop from spinning.
        if ((fd.revents & POLLIN) == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        const ssize_t n = ::read(master_, chunk.data(), chunk.size());
        if (n <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        now = Clock::now();
        for (ssize_t i = 0; i < n; ++i) {
            // Each byte arrives one byte time after the later of now and the previous byte's
            // arrival. So three bytes read together at t on an idle line arrive at t+1, t+2 and
            // t+3 byte times.
            rxLineFree = std::max(rxLineFree, now) + byteTime;
            incoming.push_back(PendingByte{chunk[static_cast<std::size_t>(i)], rxLineFree});
        }
    }
}

}  // namespace krx::sim
