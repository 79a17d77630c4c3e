/*
 * Implements the frame-protocol procedures over a TransferChannel, which wraps the link and
 * records the last status, colour, fault and detail for the job's outcome. Each request goes
 * through Exchange, which purges, writes and reads up to three times; a Check function then judges
 * the reply, and any verdict other than Accepted becomes a red failure text through Fail.
 * GuardPort wraps each procedure body so a SerialLinkError becomes a PortFailed fault instead of
 * propagating. EnterBinaryMode writes the mode entry without reading; the other procedures start
 * by reading and dropping one byte.
 */
#include "device/transfer_protocol.h"

#include <algorithm>
#include <array>
#include <vector>

#include "device/frame.h"

namespace krx {
namespace {

// Only a reply shorter than expected is retried; a full-length reply is never retried, even when
// its check then fails.
constexpr int kAttempts = 3;

int MessageFor(Fault fault) {
    switch (fault) {
        case Fault::ShortReply:
            return msg::kNoCorrectAnswer;
        case Fault::NoReply:
            return msg::kNoAnswer;
        case Fault::IncompleteBlock:
            return msg::kTransferCode1;
        case Fault::Checksum:
            return msg::kTransferCode2;
        case Fault::FlashFailure:
            return msg::kFlashFailure;
        case Fault::PasswordRequired:
            return msg::kPasswordRequired;
        default:
            break;
    }
    // Every fault not listed above, PortFailed and UnknownArea among them, maps to this generic
    // code.
    return msg::kTransferCode3;
}

// Whatever the controller sends after the mode entry (or nothing at all, when
// it is already in frame mode) is read and dropped.
void ReadPreamble(const TransferChannel& channel) {
    // At most one byte, within the link's read time-out; any further bytes are dropped by the
    // purge that starts each attempt in Exchange.
    std::array<std::uint8_t, 1> discard{};
    channel.link().read(discard);
}

// Up to three attempts of one request; ends early once exactly
// reply.size() bytes arrived. Returns how many arrived on the last attempt.
std::size_t Exchange(const TransferChannel& channel, std::span<const std::uint8_t> request,
                     std::span<std::uint8_t> reply) {
    std::size_t received = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        channel.link().purge();
        channel.link().write(request);
        // Only the last attempt's count is returned: replies of 0, 5 and 0 bytes return 0.
        received = channel.link().read(reply);
        if (received == reply.size()) {
            break;
        }
    }
    return received;
}

// Runs `body`, turning a port failure into the port error text.
template <typename Body>
int GuardPort(const TransferChannel& channel, Body&& body) {
    try {
        return body();
    } catch (const SerialLinkError& error) {
        // The exception text becomes the fault's detail, and the procedure returns 1 as for a
        // rejected reply.
        channel.fail(Fault::PortFailed, msg::kPortError, QString::fromLocal8Bit(error.what()));
        return 1;
    }
}

int Fail(const TransferChannel& channel, ReplyVerdict verdict) {
    const Fault fault = FaultFor(verdict);
    channel.fail(fault, MessageFor(fault));
    return 1;
}

}  // namespace

QString TransferChannel::text(int index) const {
    QString text = MessageAt(messages_, index);
    // The port name is appended with no separator, so these texts must end in their own space.
    if (index == msg::kCannotOpen || index == msg::kPortError) {
        text += link_.portName();
    }
    return text;
}

void TransferChannel::report(int index, StatusColour colour) const { reportText(text(index), colour); }

void TransferChannel::fail(Fault fault, int index, const QString& detail) const {
    QString said = text(index);
    // The port's own reason tells the technician what to do about it.
    if (fault == Fault::PortCannotOpen && !detail.isEmpty()) said += " (" + detail + ')';
    failWithText(fault, said);
    // Set after failWithText, which clears the detail; swapping the two lines would always lose
    // it.
    detail_ = detail;
}

void TransferChannel::failWithText(Fault fault, const QString& text) const {
    fault_ = fault;
    detail_.clear();
    reportText(text, StatusColour::Red);
}

// Text and colour are kept even with no sink, so the outcome can still report them.
void TransferChannel::reportText(const QString& text, StatusColour colour) const {
    lastText_ = text;
    lastColour_ = colour;
    if (status_ != nullptr) {
        status_->setStatus(text, colour);
    }
}

void TransferChannel::progressMaximum(int maximum) const {
    if (status_ != nullptr && drivesProgress_) {
        status_->setProgressMaximum(maximum);
    }
}

void TransferChannel::progressPosition(int position) const {
    if (status_ != nullptr && drivesProgress_) {
        status_->setProgressPosition(position);
    }
}

int EnterBinaryMode(const TransferChannel& channel) {
    return GuardPort(channel, [&] {
        channel.link().purge();
        // No reply is read here; the next procedure's ReadPreamble takes the first byte and its
        // purge drops the rest.
        channel.link().write(kModeEntry);
        return 0;
    });
}

int QueryRecord(const TransferChannel& channel, std::uint8_t command, std::span<std::uint8_t> record) {
    // An oversized request fails before any byte is sent, reported as a BadEcho verdict.
    if (record.size() > kMaxFramePayload) {
        return Fail(channel, ReplyVerdict::BadEcho);
    }
    return GuardPort(channel, [&] {
        ReadPreamble(channel);
        const std::vector<std::uint8_t> request = BuildFrame(command, {});
        std::vector<std::uint8_t> reply(RecordReplySize(record.size()));
        const std::size_t n = Exchange(channel, request, reply);
        // Only the n bytes that arrived are judged, so a short reply is seen as short rather than
        // zero-filled.
        const ReplyVerdict verdict =
            CheckRecordReply(std::span(reply).first(n), command, record.size());
        if (verdict != ReplyVerdict::Accepted) {
            return Fail(channel, verdict);
        }
        // Copied only after acceptance, so a rejected reply leaves record untouched; the record
        // starts at offset 4 of the reply.
        std::copy_n(reply.begin() + 4, record.size(), record.begin());
        return 0;
    });
}

int SendCommand(const TransferChannel& channel, std::uint8_t command,
                std::span<const std::uint8_t> payload) {
    if (payload.size() > kMaxFramePayload) {
        return Fail(channel, ReplyVerdict::BadEcho);
    }
    return GuardPort(channel, [&] {
        ReadPreamble(channel);
        const std::vector<std::uint8_t> request = BuildFrame(command, payload);
        std::array<std::uint8_t, kCommandAckSize> reply{};
        const std::size_t n = Exchange(channel, request, reply);
        const ReplyVerdict verdict = CheckCommandAck(std::span(reply).first(n), command);
        return verdict == ReplyVerdict::Accepted ? 0 : Fail(channel, verdict);
    });
}

int WriteBlocks(const TransferChannel& channel, int area, std::uint32_t start,
                std::span<const std::uint8_t> data) {
    // Progress is reset before the port is touched, so it shows zero even when the area is unknown
    // or the port fails.
    channel.progressPosition(0);
    channel.progressMaximum(static_cast<int>(data.size()));
    return GuardPort(channel, [&] {
        ReadPreamble(channel);
        const std::optional<std::uint8_t> command = WriteCommandForArea(area);
        if (!command) {
            channel.failWithText(Fault::UnknownArea, BadAreaMessage());
            return 1;
        }
        std::array<std::uint8_t, kBlockAckSize> reply{};
        // Each block's progress position is its end offset: 600 bytes split as 256, 256 and 88
        // report 256, 512 and 600. The first rejected block ends the loop, and blocks already
        // acknowledged stay written.
        for (const Block& block : SplitIntoBlocks(start, data.size())) {
            const std::vector<std::uint8_t> request =
                BuildBlockWrite(*command, block.address, data.subspan(block.offset, block.count));
            const std::size_t n = Exchange(channel, request, reply);
            const ReplyVerdict verdict =
                CheckBlockAck(std::span(reply).first(n), *command, block.address, block.count);
            if (verdict != ReplyVerdict::Accepted) {
                return Fail(channel, verdict);
            }
            channel.progressPosition(static_cast<int>(block.offset + block.count));
        }
        return 0;
    });
}

int ReadBlocks(const TransferChannel& channel, int area, std::uint32_t start,
               std::span<std::uint8_t> destination) {
    channel.progressPosition(0);
    channel.progressMaximum(static_cast<int>(destination.size()));
    return GuardPort(channel, [&] {
        ReadPreamble(channel);
        const std::optional<std::uint8_t> command = ReadCommandForArea(area);
        if (!command) {
            channel.failWithText(Fault::UnknownArea, BadAreaMessage());
            return 1;
        }
        // Sized once for the largest block; each block then uses a prefix of its own reply size.
        std::vector<std::uint8_t> reply(BlockDataReplySize(kMaxBlockData));
        for (const Block& block : SplitIntoBlocks(start, destination.size())) {
            const std::vector<std::uint8_t> request =
                BuildBlockReadRequest(*command, block.address, block.count);
            const std::span<std::uint8_t> expected =
                std::span(reply).first(BlockDataReplySize(block.count));
            const std::size_t n = Exchange(channel, request, expected);
            const ReplyVerdict verdict =
                CheckBlockData(expected.first(n), *command, block.address, block.count);
            if (verdict != ReplyVerdict::Accepted) {
                return Fail(channel, verdict);
            }
            // The block's data starts at offset 10 of the reply and lands at the block's offset in
            // destination, so a later failure leaves earlier blocks copied.
            std::copy_n(expected.begin() + 10, block.count, destination.begin() + block.offset);
            channel.progressPosition(static_cast<int>(block.offset + block.count));
        }
        return 0;
    });
}

}  // namespace krx
