#pragma once
// krxctl monitor: the window's monitor cycle without the window. Each cycle
// identifies the controller and reads its status record, with the same jobs
// and decoders; each record is one line (CSV under a header, or one JSON
// object), printed as it arrives, until Ctrl-C or --count records. A
// controller that stops answering is said once in a line of its own, and
// the cycles go on until it answers again.

#include "cli/cli_request.h"
#include "cli/cli_runner.h"

namespace krx::cli {

Result RunMonitor(const Request& request, const Environment& environment);

}  // namespace krx::cli
