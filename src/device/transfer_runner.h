#pragma once
// Runs one transfer job for a device operation and waits for its result. The
// wait keeps the caller's event loop turning, so the window repaints and its
// status texts and progress bar move while the job works on its own thread.

#include <cstdint>
#include <span>

#include "device/transfer_job_kind.h"
#include "device/transfer_outcome.h"

namespace krx {

// What a job's status text is: its role decides where a caller shows it.
// Area jobs report their progress with the text.
enum class StatusRole : std::uint8_t {
    Operation,  // the result of an operation on the configuration
    Command,    // the result of one command sent (a direct command, the apply step)
    Page,       // the result of an operation on the system-parameter page
};

struct TransferStep {
    TransferJobKind kind = TransferJobKind::IdentityRead;
    std::uint8_t area = 0;          // FlashArea for area jobs, 0 otherwise
    std::span<std::uint8_t> buffer;  // source or destination, owned by the caller
    std::uint32_t address = 0;       // where an area job starts in its area
    StatusRole status = StatusRole::Operation;
};

class TransferRunner {
public:
    virtual ~TransferRunner() = default;
    // How the job ended; its text is also left in its label.
    [[nodiscard]] virtual JobOutcome run(const TransferStep& step) = 0;
};

}  // namespace krx
