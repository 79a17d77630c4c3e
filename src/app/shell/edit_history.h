#pragma once
// The editor's undo and redo ("Правка" → "Отменить", "Повторить", "История
// правок"). Every change of the image is one step: an edit of a setting on
// any page (typing into one field is one step until the focus leaves it),
// and each replacement of the image as a whole (a file opened, the defaults,
// a read from the controller, a preset, values taken from the controller, a
// section back to its defaults). Undo and redo only put an earlier image into
// the editor, with the name it had when a step changed the name (a file
// opened): they never talk to the controller, and they wait while a command
// holds the device.

#include <QObject>
#include <QString>

#include "app/shell/image_step.h"

class QUndoStack;

namespace krx {

class ConfiguratorWindow;

class EditHistory : public QObject {
    Q_OBJECT
public:
    explicit EditHistory(ConfiguratorWindow& window);

    QUndoStack& stack() { return *stack_; }

    // An edit on the page in front has been committed: a step named after
    // the setting it changed, if it changed anything.
    void recordEdit();
    // The image was replaced as a whole by `what`: a step, if it changed.
    void recordReplacement(const QString& what);
    // Puts `image` into the editor as one step named `what`; undoing it
    // shows `place`, or the page in front. False when nothing changed, or
    // while a command holds the device.
    bool replaceImage(const ConfigImage& image, const QString& what, StepPlace place = {});

    // The menu's commands: the edit being typed is committed first.
    void undo();
    void redo();

    // "Phone (Соединение 1)": how a step names a setting, its section as
    // the tree names it.
    QString settingText(SectionId section, const std::string& part,
                        const std::string& setting) const;

signals:
    // Undo or redo has put another image into the editor.
    void imageRestored();

private:
    void show(const EditorState& state, const StepPlace& place);
    EditorState current() const;
    void push(const QString& text, StepPlace place, bool typing);
    void closeTyping();
    void updateActions();

    ConfiguratorWindow& window_;
    QUndoStack* stack_;
    EditorState baseline_;  // the editor as the last step left it
    bool editingEnabled_ = true;
};

}  // namespace krx
