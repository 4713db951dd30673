#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::billing {

/// What the windows that edit one standing text share. Only a change of the text is asked about on leaving.
class NoteEditor : public Form {
protected:
    NoteEditor(const QString& name, const QString& caption, const QString& clearCaption);

    /// Shows the window with this text, and returns when it has closed.
    void Edit(const QString& text);
    virtual void Save() = 0;

    Item ButtonRow() const { return Row{cmdClearText, Stretch, cmdOK, cmdCancel}; }

    MemoBox* txtNotes = new MemoBox(this, "txtNotes", 6);

private:
    Button* cmdClearText;
    Button* cmdOK = new Button(this, "cmdOK", "&Save");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
};

} // namespace duzo::billing
