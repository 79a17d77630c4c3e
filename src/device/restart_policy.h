#pragma once
// What follows a restart: the controller answers nothing for a while, so the
// device stays held until the policy gives it back. The window waits out the
// delay and starts its monitor; a caller with nothing to poll afterwards
// gives the device back at once.

#include <functional>

namespace krx {

class RestartPolicy {
public:
    virtual ~RestartPolicy() = default;
    // The controller was just told to restart and needs `delayMs` before it
    // is polled; `giveBack` ends the hold and may be called at once.
    virtual void restarted(int delayMs, std::function<void()> giveBack) = 0;
};

class ImmediateRestart final : public RestartPolicy {
public:
    void restarted(int delayMs, std::function<void()> giveBack) override {
        (void)delayMs;
        giveBack();
    }
};

}  // namespace krx
