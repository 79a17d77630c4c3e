#pragma once
// Whole-file replacement that survives a killed process and a power cut:
// after either, the file is the old one whole or the new one whole.
//
// The bytes go to a temporary file beside the target, are flushed to the
// disk, and the temporary file is renamed over the target; then the folder
// itself is flushed so that the rename is on the disk too. A temporary file
// that a killed save left behind is removed by the next save of the same
// file.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace krx {

// Replaces `target` with `bytes`. False when any step fails: before the
// rename the target is left as it was; a folder that cannot be flushed after
// it leaves the new file in place but not certainly on the disk, and that is
// reported as a failure too.
bool WriteFileDurably(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

// Removes from `folder` every temporary file of a save whose process no
// longer runs, whatever file it was for: for a folder whose files are each
// written once, such as the history's.
void RemoveLeftoversIn(const std::filesystem::path& folder);

// Flushes a folder's entries (a file created or renamed in it) to the disk.
bool FlushDirectory(const std::filesystem::path& folder);

// The name a save of `target` by process `pid` gives its temporary file:
// ".NAME.PID-N.tmp" beside the target.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& target, long pid,
                                       unsigned long n);

}  // namespace krx
