#include "app/shell/image_step.h"

#include <utility>

namespace krx {

ImageStep::ImageStep(const QString& text, EditorState before, EditorState after, StepPlace place,
                     bool typing, Show show)
    : before_(std::move(before)),
      after_(std::move(after)),
      place_(std::move(place)),
      typing_(typing),
      show_(std::move(show)) {
    setText(text);
}

void ImageStep::undo() {
    firstRedo_ = false;
    show_(shown(before_), place_);
}

void ImageStep::redo() {
    // The first redo is the push: the editor holds the image already.
    if (!std::exchange(firstRedo_, false)) show_(shown(after_), place_);
}

EditorState ImageStep::shown(const EditorState& state) const {
    // Only a step that gave the configuration another name (a file opened,
    // the defaults, a read) gives a name back.
    if (before_.fileName == after_.fileName) return {state.image, {}};
    return state;
}

bool ImageStep::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const ImageStep*>(other);
    if (!next || !typing_ || !next->typing_ || next->place_.section != place_.section ||
        next->place_.setting != place_.setting)
        return false;
    after_ = next->after_;
    // Typed and typed back: the step has nothing left to undo.
    setObsolete(*after_.image == *before_.image && after_.fileName == before_.fileName);
    return true;
}

}  // namespace krx
