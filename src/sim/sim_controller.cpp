/*
 * Implements the simulated controller's byte-level state machine. receive() passes each byte to
 * take() under one mutex. take() collects console text until the mode-entry string appears; in
 * frame mode it assembles a frame by its length field and passes it to completeFrame().
 * completeFrame() records the frame, applies the block-frame cut-off and drops frames the request
 * parser faults. It then lets the SimDevice answer and spoils the answer as the SimFaults say,
 * counting each spoiled reply against the fault limit. A restart request from the device sends the
 * controller back to its console, deaf for the restart silence.
 */
#include "sim/sim_controller.h"

#include <algorithm>

#include "device/frame.h"
#include "sim/sim_request_parser.h"

namespace krx::sim {
namespace {

// Requests answered with a status acknowledgement.
bool Acknowledged(std::uint8_t command, const std::optional<BlockCommand>& block) {
    // For block commands only writes count as acknowledged; a block read does not.
    if (block) {
        return block->write;
    }
    return command == cmd::kSetClock || command == cmd::kApplyConfig ||
           command == cmd::kRestart || command == cmd::kPresentPassword ||
           command == cmd::kControl;
}

}  // namespace

std::vector<std::uint8_t> SimController::receive(std::span<const std::uint8_t> bytes,
                                                 SimClockPoint now) {
    // The whole batch is handled under one lock, so a fault change from another thread cannot land
    // between two of its bytes.
    std::lock_guard lock(mutex_);
    std::vector<std::uint8_t> out;
    for (std::uint8_t b : bytes) {
        take(b, now, out);
    }
    return out;
}

void SimController::setFaults(const SimFaults& faults) {
    std::lock_guard lock(mutex_);
    faults_ = faults;
    // Resets the block-frame count, so silentAfterBlocks counts from the moment these faults are
    // set.
    blockFrames_ = 0;
}

SimFaults SimController::faults() const {
    std::lock_guard lock(mutex_);
    return faults_;
}

void SimController::setRestartSilence(std::chrono::milliseconds silence) {
    std::lock_guard lock(mutex_);
    restartSilence_ = silence;
}

std::vector<std::vector<std::uint8_t>> SimController::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::vector<std::uint8_t>> SimController::requestsFrom(std::size_t first) const {
    std::lock_guard lock(mutex_);
    // An index at or past the end, as after clearRequests(), gives an empty list.
    if (first >= requests_.size()) return {};
    return {requests_.begin() + static_cast<std::ptrdiff_t>(first), requests_.end()};
}

std::vector<std::string> SimController::refusedRequests() const {
    std::lock_guard lock(mutex_);
    return refused_;
}

void SimController::clearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
    refused_.clear();
}

int SimController::modeEntries() const {
    std::lock_guard lock(mutex_);
    return modeEntries_;
}

bool SimController::inFrameMode() const {
    std::lock_guard lock(mutex_);
    return frameMode_;
}

void SimController::take(std::uint8_t byte, SimClockPoint now, std::vector<std::uint8_t>& out) {
    // While deaf after a restart, each byte is dropped and any partial frame or text is discarded.
    if (now < deafUntil_) {
        frame_.clear();
        text_.clear();
        return;
    }
    // A gap longer than kFrameGapLimit abandons the partial frame; the current byte is then read
    // as a fresh start.
    if (!frame_.empty() && now - lastByteAt_ > kFrameGapLimit) {
        frame_.clear();
    }
    lastByteAt_ = now;
    // Once a frame has started, every byte goes into it whatever its value.
    if (!frame_.empty()) {
        frame_.push_back(byte);
        // Bytes 2 and 3 hold the payload length, and the frame completes when its size equals that
        // length plus kFrameOverhead.
        if (frame_.size() == 4 && GetU16(frame_, 2) > kMaxFramePayload) {
            frame_.clear();  // no frame of this controller is that long: resynchronise
        } else if (frame_.size() >= 4 && frame_.size() == GetU16(frame_, 2) + kFrameOverhead) {
            completeFrame(now, out);
        }
        return;
    }
    // The start byte opens a frame only in frame mode; in the console it is plain text.
    if (frameMode_ && byte == kFrameStart) {
        frame_.push_back(byte);
        text_.clear();
        return;
    }
    // text_ is a sliding window the length of kModeEntry, so the entry string matches however much
    // text precedes it.
    text_.push_back(byte);
    if (text_.size() > kModeEntry.size()) {
        text_.erase(text_.begin());
    }
    // Matching also runs in frame mode for bytes outside frames, so a repeated entry string is
    // answered and counted again.
    if (std::equal(text_.begin(), text_.end(), kModeEntry.begin(), kModeEntry.end())) {
        frameMode_ = true;
        ++modeEntries_;
        text_.clear();
        out.push_back(kModeEntryAnswer);
    }
}

// A limit of 0 turns faults off. A negative limit is never decremented by consumeFault(), so it
// applies to every eligible frame. An onlyCommand of 0 means any command.
bool SimController::faultEligible(std::uint8_t command) const {
    return faults_.limit != 0 && (faults_.onlyCommand == 0 || faults_.onlyCommand == command);
}

void SimController::consumeFault() {
    if (faults_.limit > 0) {
        --faults_.limit;
    }
}

void SimController::completeFrame(SimClockPoint now, std::vector<std::uint8_t>& out) {
    std::vector<std::uint8_t> frame;
    // The swap leaves frame_ empty for the next frame before any return below.
    frame.swap(frame_);
    requests_.push_back(frame);
    const std::uint8_t command = frame[1];
    const auto block = BlockCommandInfo(command);
    if (block) {
        // A negative silentAfterBlocks disables the cut-off. With 2, for example, the first two
        // block frames are served, and the third and later ones are recorded but answered with
        // nothing.
        if (faults_.silentAfterBlocks >= 0 && blockFrames_ >= faults_.silentAfterBlocks) {
            return;  // the cable is out: nothing reaches the controller any more
        }
        ++blockFrames_;
    }
    // Read by the controller's own rules: a frame that breaks one is ignored.
    if (const std::string fault = RequestFault(frame); !fault.empty()) {
        // Only frames with a matching checksum are listed as refused; the others are dropped
        // without a note.
        if (FrameChecksumMatches(frame)) refused_.push_back(fault);
        return;
    }
    const bool eligible = faultEligible(command);
    // Silence uses up one fault although nothing is sent.
    if (eligible && faults_.reply == ReplyFault::Silence) {
        consumeFault();
        return;
    }
    // -1 lets the device choose the status; a status is forced only on acknowledged requests.
    const int forcedStatus = eligible && Acknowledged(command, block) ? faults_.ackStatus : -1;
    // By the completion rule, the payload length equals the frame's length field.
    const std::span<const std::uint8_t> payload(frame.data() + 4, frame.size() - kFrameOverhead);
    auto reply = device_.handle(command, payload, now, forcedStatus);
    if (!reply) {
        return;
    }
    // A forced status counts as a spoiled reply, so it also uses up one fault.
    bool spoiled = forcedStatus >= 0;
    if (eligible) {
        if (block && !block->write && faults_.corruptReadOffset >= 0) {
            // Where to corrupt is derived from the request's first four payload bytes read as a
            // 32-bit value.
            spoiled |= CorruptBlockData(*reply, GetU32(payload, 0), faults_.corruptReadOffset);
        }
        spoiled |= SpoilReply(*reply, faults_.reply, block.has_value());
        if (spoiled) {
            consumeFault();
        }
    }
    out.insert(out.end(), reply->begin(), reply->end());
    // The reply is queued before the restart takes effect, so the client gets the answer and then
    // silence.
    if (device_.takeRestartRequest()) {
        device_.restart();
        frameMode_ = false;
        text_.clear();
        deafUntil_ = now + restartSilence_;
    }
}

}  // namespace krx::sim
