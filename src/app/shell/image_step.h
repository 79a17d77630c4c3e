#pragma once
// One step of the edit history: the whole image before and after it, so an
// undo gives back the earlier image byte for byte, with the name it was known
// by. A step that changed one setting remembers it, to show where the undo
// lands; typing into a field grows one step until the focus leaves the field.

#include <QString>
#include <QUndoCommand>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "config/config_image.h"
#include "config/section_id.h"

namespace krx {

using SharedImage = std::shared_ptr<const ConfigImage>;

// What the editor holds between steps: the configuration and the name it is
// known by (the file it came from, or the controller's), so that undoing
// "open a file" also gives back the earlier name and Save offers the name
// that goes with what is shown.
struct EditorState {
    SharedImage image;
    QString fileName;
};

// Where a step changed its one setting; no section for a step that replaced
// the image as a whole.
struct StepPlace {
    std::optional<SectionId> section;
    std::string setting;
};

class ImageStep : public QUndoCommand {
public:
    // Shows a state: puts it into the editor, on the page of `place`. The
    // name is empty when the step did not change it: the editor keeps the
    // name it has (a Save since the step may have given it a new one).
    using Show = std::function<void(const EditorState& state, const StepPlace& place)>;

    // The editor has already become `after` when the step is made: its first
    // redo does nothing. `typing` steps of the same setting merge.
    ImageStep(const QString& text, EditorState before, EditorState after, StepPlace place,
              bool typing, Show show);

    void undo() override;
    void redo() override;
    int id() const override { return typing_ ? kTypingId : -1; }
    bool mergeWith(const QUndoCommand* other) override;

    // The focus has left the field: the next typing is a step of its own.
    void close() { typing_ = false; }
    const StepPlace& place() const { return place_; }

private:
    EditorState shown(const EditorState& state) const;

    static constexpr int kTypingId = 1;
    EditorState before_, after_;
    StepPlace place_;
    bool typing_;
    bool firstRedo_ = true;  // the push: the editor holds `after` already
    Show show_;
};

}  // namespace krx
