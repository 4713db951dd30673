#include "billing/windows/NoteEditor.h"

#include "core/windows/Questions.h"

namespace duzo::billing {

NoteEditor::NoteEditor(const QString& name, const QString& caption, const QString& clearCaption)
    : Form(name, caption), cmdClearText(new Button(this, "cmdClearText", clearCaption))
{
    SetPreferredSize(660, 0);
    SetCancelButton(cmdCancel);
    OnClick(cmdClearText, [this] { txtNotes->SetText({}); });
    OnClick(cmdOK, [this] {
        Save();
        Close();
    });
    OnClick(cmdCancel, &Form::RequestClose);
    On(QueryClose, [this] { return !txtNotes->DataChanged || ConfirmClosingUnsaved(kProgramTitle); });
}

void NoteEditor::Edit(const QString& text)
{
    txtNotes->SetText(text);
    ClearFormDataChanged(this);
    ShowModal();
}

} // namespace duzo::billing
