/*
 * Builds a ControllerSession for a caller with no window, from the default image, a gate on its
 * own hooks, an immediate restart and a Host that answers through the caller's callbacks.
 */
#include "device/headless_session.h"

#include "config/default_image.h"

namespace krx {

class HeadlessSession::Host final : public OperationHost {
public:
    Host(ConfigImage& image, std::function<bool()> countdown, std::function<bool()> clearModeMemory)
        : image_(image), countdown_(std::move(countdown)), clearModeMemory_(std::move(clearModeMemory)) {}

    ConfigImage& image() override { return image_; }
    // An empty callback answers false: no countdown ran to its end, and the mode memory is not to
    // be cleared.
    bool runFactoryCountdown() override { return countdown_ ? countdown_() : false; }
    bool clearModeMemoryChecked() const override { return clearModeMemory_ ? clearModeMemory_() : false; }

private:
    ConfigImage& image_;
    std::function<bool()> countdown_;
    std::function<bool()> clearModeMemory_;
};

// The callbacks are copied out of setup here, before the body moves setup into the session.
HeadlessSession::HeadlessSession(ControllerSession::Setup setup)
    : image_(DefaultImage()),
      gate_(hooks_),
      host_(std::make_unique<Host>(image_, setup.factoryCountdown, setup.clearModeMemory)) {
    session_ = std::make_unique<ControllerSession>(std::move(setup),
                                                   ControllerSession::Parts{image_, gate_, *host_, restart_});
}

HeadlessSession::~HeadlessSession() = default;

}  // namespace krx
