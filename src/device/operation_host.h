#pragma once
// What a configuration operation needs of whoever runs it, beyond the device
// gate and the restart policy: the image, and the caller's part of the
// sequencing (the section tree, the identification display, the status
// texts by role, and the factory-reset countdown). The main window implements it through its
// operation controller; a headless session implements only what it needs,
// since everything that only shows something does nothing by default.

#include <QString>
#include <cstdint>
#include <span>

#include "config/config_image.h"
#include "device/transfer_runner.h"

namespace krx {

class OperationHost {
public:
    virtual ~OperationHost() = default;

    // The image the operations read and replace parts of.
    virtual ConfigImage& image() = 0;

    // Moves the section tree to its root node; as with any change of node,
    // the section being left is stored into the image first.
    virtual void selectRootNode() {}
    // Commits the page being edited into the image, before a command takes
    // the image out of the editor.
    virtual void storeSection() {}
    // The page selected now shows what the image holds, after a step that
    // replaced part of it.
    virtual void loadSection() {}

    // Shows a successfully read 88-byte identification record, or the
    // placeholder one (dashes and zeros) after a failed read or a restart.
    virtual void showIdentification(std::span<const std::uint8_t> record) { (void)record; }
    virtual void showPlaceholderIdentification() {}

    // The status text of `role` now says `text`, in the colour it had.
    virtual void replaceStatusText(StatusRole role, const QString& text) {
        (void)role;
        (void)text;
    }
    // An operation's result is this red text.
    virtual void showOperationError(const QString& text) { (void)text; }

    // Status bar panel 3: the text a direct command's job left.
    virtual void showCommandResult(const QString& text) { (void)text; }

    // Status bar panel 0: the name of the configuration in the editor.
    virtual void setConfigurationName(const QString& name) { (void)name; }

    // "При программировании очистить память режимов".
    virtual bool clearModeMemoryChecked() const { return false; }

    // Shows the factory-reset countdown (the monitor runs meanwhile); true
    // only when the countdown ran to its end.
    virtual bool runFactoryCountdown() = 0;
};

}  // namespace krx
