#pragma once
// How long a test waits for an event it needs: a signal, a line from a child
// process, a text on a control. Each wait ends as soon as its event comes;
// the bound only stops a test that would otherwise hang, so it is generous
// enough for a loaded machine or a sanitizer build, never a measure of speed.

namespace krx::test {

// An event that follows from what the test just did.
inline constexpr int kEventWaitMs = 60000;

}  // namespace krx::test
