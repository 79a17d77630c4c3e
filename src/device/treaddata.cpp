/*
 * Carries one transfer job through its thread. runJob makes and opens the link, runKind runs the
 * exchange for the job's kind, and keepEnding copies the channel's last text, colour, fault and
 * detail into the job. The three area kinds have sequences of their own; every other known kind is
 * a single record read or command found in kSimpleKinds. waitOutcome reads the fields the thread
 * wrote only after wait() and the acquire of ended_. RunJobAndWait turns the caller's event loop
 * until the thread finishes, then flushes the sink's pending reports.
 */
#include "device/treaddata.h"

#include <QEventLoop>

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "device/frame.h"
#include "device/serial_link.h"
#include "device/transfer_protocol.h"

namespace krx {
namespace {

// One row per non-area kind: the command byte sent, whether the answer fills the buffer or the
// buffer is sent as payload, and the message index reported on success.
struct SimpleKind {
    TransferJobKind kind;
    std::uint8_t command;
    bool query;  // a record read; otherwise a command with payload
    int successMessage;
};

// runKind scans these rows for the job's kind; a kind with neither a row nor an area case ends
// with 1.
constexpr SimpleKind kSimpleKinds[] = {
    {TransferJobKind::IdentityRead, cmd::kReadIdent, true, msg::kVersionRead},
    {TransferJobKind::StatusRead, cmd::kReadStatus, true, msg::kDataRead},
    {TransferJobKind::ClockSet, cmd::kSetClock, false, msg::kDataSent},
    {TransferJobKind::KeyCodeRead, cmd::kReadKeyCode, true, msg::kDataRead},
    {TransferJobKind::ConfigApply, cmd::kApplyConfig, false, msg::kDataSent},
    {TransferJobKind::DeviceRestart, cmd::kRestart, false, msg::kRestartStarted},
    {TransferJobKind::PasswordSend, cmd::kPresentPassword, false, msg::kDataSent},
    {TransferJobKind::ControlCommand, cmd::kControl, false, msg::kDataSent},
    {TransferJobKind::SpareRecordRead, cmd::kReadSpareRecord, true, msg::kDataRead},
};

// Closes the link however the run ends (closing never raises).
struct LinkCloser {
    // May be null when the factory made no link; the destructor then does nothing.
    SerialLink* link;
    ~LinkCloser() {
        if (link != nullptr && link->isOpen()) link->close();
    }
};

// Where a read-back first differs from what was written, for the fault's
// detail: the byte's address in its area, and the block that holds it.
QString FirstDifference(std::span<const std::uint8_t> written, std::span<const std::uint8_t> read,
                        std::uint32_t start) {
    // std::mismatch reads `read` as far as `written` goes; the caller's scratch has the same size.
    // With written {1,2,3} and read {1,9,3} the offset is 1.
    const auto offset = static_cast<std::size_t>(
        std::mismatch(written.begin(), written.end(), read.begin()).first - written.begin());
    const std::uint32_t address = start + static_cast<std::uint32_t>(offset);
    std::uint32_t blockAddress = address;
    // The last block whose range holds the offset gives the block address; if none does, the
    // byte's own address stands.
    for (const Block& block : SplitIntoBlocks(start, written.size())) {
        if (offset >= block.offset && offset < block.offset + block.count) blockAddress = block.address;
    }
    // Upper-case hex of at least four digits: 26 becomes "001A".
    const auto hex = [](std::uint32_t n) { return QString::number(n, 16).toUpper().rightJustified(4, u'0'); };
    // With start 0x100 and offset 5 this reads "address 261 (0x0105) ...".
    return QStringLiteral("address %1 (0x%2) in the block at 0x%3").arg(address).arg(hex(address), hex(blockAddress));
}

}  // namespace

// Area constructor: progress is driven through the sink, and the job uses its own message list
// until setMessages replaces it.
TReadData::TReadData(TransferJobKind kind, std::uint8_t area, std::span<std::uint8_t> buffer,
                     std::uint32_t startAddress, const QString& portName, StatusSink* sink,
                     QObject* parent)
    : QThread(parent),
      kind_(kind),
      area_(area),
      buffer_(buffer),
      startAddress_(startAddress),
      portName_(portName),
      sink_(sink),
      drivesProgress_(true),
      ownMessages_(TransferMessages()),
      messages_(&ownMessages_) {}

// Non-area constructor: area and start address are zero and no progress is driven.
TReadData::TReadData(TransferJobKind kind, std::span<std::uint8_t> buffer, const QString& portName,
                     StatusSink* sink, QObject* parent)
    : QThread(parent),
      kind_(kind),
      area_(0),
      buffer_(buffer),
      startAddress_(0),
      portName_(portName),
      sink_(sink),
      drivesProgress_(false),
      ownMessages_(TransferMessages()),
      messages_(&ownMessages_) {}

// Blocks until the thread has ended, so the thread never touches the job's fields after the job is
// gone.
TReadData::~TReadData() { wait(); }

void TReadData::setMessages(const QStringList* messages) {
    // A null pointer restores the job's own list, so messages_ never stays null.
    messages_ = messages != nullptr ? messages : &ownMessages_;
}

JobOutcome TReadData::waitOutcome() {
    wait();
    // Everything the job's thread wrote before it ended is read after this
    // acquire; the thread's end alone orders it only inside Qt.
    ended_.load(std::memory_order_acquire);
    JobOutcome out;
    // result_ starts at 1 and only runKind's return sets it, so a job whose port never opened
    // reports failure.
    out.ok = result_.load() == 0;
    // On success the outcome carries no fault or detail, whatever the fields hold.
    out.fault = out.ok ? Fault::None : fault_;
    out.detail = out.ok ? QString() : detail_;
    out.message = lastText_;
    out.colour = lastColour_;
    out.portOpened = portOpened_;
    // Only read kinds hand their buffer back as bytes, and only on success; the bytes are copied,
    // so the outcome outlives the caller's span.
    const bool reads = kind_ == TransferJobKind::AreaRead ||
                       kind_ == TransferJobKind::IdentityRead ||
                       kind_ == TransferJobKind::StatusRead ||
                       kind_ == TransferJobKind::KeyCodeRead ||
                       kind_ == TransferJobKind::SpareRecordRead;
    if (out.ok && reads) out.bytes.assign(buffer_.begin(), buffer_.end());
    // held_ is filled only by a comparison, whether or not it matched.
    out.held = held_;
    return out;
}

void TReadData::run() {
    runJob();
    // Stored after runJob, so this release publishes every field runJob wrote.
    ended_.store(true, std::memory_order_release);
}

void TReadData::runJob() {
    // Reads land here, sized like the caller's buffer, so a failed read never reaches that buffer.
    std::vector<std::uint8_t> scratch(buffer_.size());
    // A factory that cannot make a link gives none.
    const std::unique_ptr<SerialLink> link = CreateSerialLink();
    LinkCloser closer{link.get()};
    // Without a link there is no channel, so the failure text is built and sent to the sink here;
    // portOpened_ stays false and result_ stays 1.
    if (!link) {
        lastText_ = MessageAt(*messages_, msg::kCannotOpen) + portName_;
        lastColour_ = StatusColour::Red;
        fault_ = Fault::PortCannotOpen;
        if (sink_ != nullptr) sink_->setStatus(lastText_, lastColour_);
        return;
    }
    link->setPortName(portName_);
    TransferChannel channel(*link, *messages_, sink_, drivesProgress_);
    // A port that cannot be opened says so by its answer, not by raising.
    const bool opened = link->open() && link->isOpen();
    if (!opened) {
        // The link's own reason for the failed open becomes the fault's detail.
        channel.fail(Fault::PortCannotOpen, msg::kCannotOpen, link->openFailureReason());
        keepEnding(channel);
        return;
    }
    // The port's after-open notice: the link state shows the port name.
    portOpened_ = true;
    if (sink_ != nullptr) sink_->notifyPortOpened(portName_);
    try {
        // Assigned only when runKind returns; when a std::exception is raised, the catch below
        // sets the failure instead.
        result_ = runKind(channel, scratch);
    } catch (const std::exception& error) {
        // Whatever the port raised outside the exchange procedures.
        channel.fail(Fault::PortFailed, msg::kPortError, QString::fromLocal8Bit(error.what()));
        result_ = 1;
    }
    // Reached on success and on a caught failure alike, so the outcome gets the channel's last
    // text in both cases.
    keepEnding(channel);
}

void TReadData::keepEnding(const TransferChannel& channel) {
    lastText_ = channel.lastText();
    lastColour_ = channel.lastColour();
    fault_ = channel.fault();
    detail_ = channel.detail();
}

int TReadData::runKind(TransferChannel& channel, std::span<std::uint8_t> scratch) {
    // Frame mode counts as entered when EnterBinaryMode returns 0; each kind calls this at most
    // once.
    const auto enter = [&] { return EnterBinaryMode(channel) == 0; };
    switch (kind_) {
        case TransferJobKind::AreaRead:
            channel.report(msg::kIdentifying, StatusColour::Black);
            channel.report(msg::kReading, StatusColour::Black);
            // The caller's buffer gets the bytes only after every block came back, so a partial
            // read leaves it as it was.
            if (!enter() || ReadBlocks(channel, area_, startAddress_, scratch) != 0) {
                return 1;
            }
            std::copy(scratch.begin(), scratch.end(), buffer_.begin());
            channel.report(msg::kDataRead, StatusColour::Blue);
            return 0;
        case TransferJobKind::AreaWriteVerify:
            channel.report(msg::kIdentifying, StatusColour::Black);
            channel.report(msg::kSending, StatusColour::Black);
            // The write is checked by reading the same range back into scratch; this kind never
            // overwrites the caller's buffer.
            if (!enter() || WriteBlocks(channel, area_, startAddress_, buffer_) != 0) {
                return 1;
            }
            channel.report(msg::kReading, StatusColour::Black);
            if (ReadBlocks(channel, area_, startAddress_, scratch) != 0) {
                return 1;
            }
            // The detail names the first differing byte and the block that holds it.
            if (!std::equal(scratch.begin(), scratch.end(), buffer_.begin())) {
                channel.fail(Fault::VerifyDiffers, msg::kVerifyMismatch,
                             FirstDifference(buffer_, scratch, startAddress_));
                return 1;
            }
            channel.report(msg::kProgrammed, StatusColour::Blue);
            return 0;
        case TransferJobKind::AreaCompare:
            channel.report(msg::kIdentifying, StatusColour::Black);
            channel.report(msg::kReading, StatusColour::Black);
            if (!enter() || ReadBlocks(channel, area_, startAddress_, scratch) != 0) {
                return 1;
            }
            // The bytes read are kept whether or not they match, so a caller can show the
            // differences.
            held_.assign(scratch.begin(), scratch.end());
            if (!std::equal(scratch.begin(), scratch.end(), buffer_.begin())) {
                channel.fail(Fault::Different, msg::kCompareDifferent);
                return 1;
            }
            channel.report(msg::kCompareEqual, StatusColour::Blue);
            return 0;
        default:
            break;
    }
    // Simple kinds enter frame mode before the identifying report, the reverse of the area kinds.
    for (const SimpleKind& simple : kSimpleKinds) {
        if (simple.kind != kind_) {
            continue;
        }
        if (!enter()) {
            return 1;
        }
        channel.report(msg::kIdentifying, StatusColour::Black);
        const int failed = simple.query ? QueryRecord(channel, simple.command, buffer_)
                                        : SendCommand(channel, simple.command, buffer_);
        if (failed != 0) {
            return 1;
        }
        channel.report(simple.successMessage, StatusColour::Blue);
        return 0;
    }
    // An unknown kind exchanges nothing.
    return 1;
}

JobOutcome RunJobAndWait(TReadData& job) {
    QEventLoop loop;
    // Queued, so the quit is posted to this thread's loop even though finished is emitted from the
    // job's thread.
    QObject::connect(&job, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    // Every job runs at normal priority, whatever the caller's own is.
    job.start(QThread::NormalPriority);
    // A job that has already finished needs no loop.
    if (!job.isFinished()) {
        loop.exec();
    }
    // Returns at once here because the thread has ended; it still performs the wait and the
    // acquire that make the job's fields readable.
    JobOutcome outcome = job.waitOutcome();
    // A job that ended before the loop ran (or whose texts were still on
    // their way when it quit) has reports waiting: they are shown now, in
    // their order, before the caller writes anything of its own.
    if (job.sink() != nullptr) job.sink()->deliverPending();
    return outcome;
}

}  // namespace krx
