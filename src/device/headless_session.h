#pragma once
// A session for a caller with no window: an image of its own (the built-in
// default), no monitor and no actions to lock, a restart that gives the
// device back at once (nothing polls the controller afterwards), and the
// factory countdown and "clear the mode memory" as the caller's answers.

#include <memory>

#include "device/controller_session.h"

namespace krx {

class HeadlessSession {
public:
    explicit HeadlessSession(ControllerSession::Setup setup);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    ControllerSession& session() { return *session_; }

private:
    class Host;

    ConfigImage image_;
    DeviceGateHooks hooks_;
    DeviceGate gate_;
    std::unique_ptr<Host> host_;
    ImmediateRestart restart_;
    std::unique_ptr<ControllerSession> session_;
};

}  // namespace krx
