#include "setup/windows/LookupEditor.h"

namespace duzo::setup {

LookupEditor::LookupEditor(QWidget* parent, const QString& listName, std::vector<GridColumn> columns,
                           const QString& suffix)
    : Panel(parent, "LookupEditor" + suffix), fgList(new Grid(this, listName, std::move(columns))),
      cmdInsert(new Button(this, "cmdInsert" + suffix, "Add as new")),
      cmdUpdate(new Button(this, "cmdUpdate" + suffix, "Update")),
      cmdDelete(new Button(this, "cmdDelete" + suffix, "Delete")),
      cmdCancel(new Button(this, "cmdCancel" + suffix, "Cancel"))
{
    OnClick(fgList, &LookupEditor::fgList_Click);
    On(fgList->CurrentRowChanged, &LookupEditor::fgList_Click);
    OnClick(cmdInsert, &LookupEditor::cmdInsert_Click);
    OnClick(cmdUpdate, &LookupEditor::cmdUpdate_Click);
    OnClick(cmdDelete, &LookupEditor::cmdDelete_Click);
    OnClick(cmdCancel, &LookupEditor::cmdCancel_Click);
}

bool LookupEditor::Require(TextBox* field, const QString& message)
{
    if (field->Text().isEmpty())
        Refuse(message, field);
    return !field->Text().isEmpty();
}

void LookupEditor::fgList_Click()
{
    if (const auto row = fgList->CurrentRow()) {
        mChosen = fgList->RowAt(*row).key;
        ShowRow(*row);
    }
}

void LookupEditor::cmdInsert_Click()
{
    if (!CheckFields(Command::Insert))
        return;
    InsertRecord();
    StartAfresh();
    GoToFirstField();
}

void LookupEditor::cmdUpdate_Click()
{
    if (!CheckFields(Command::Update))
        return;
    if (mChosen.IsEmpty())
        return Refuse("Please choose a record to update.");
    UpdateRecord();
    StartAfresh();
}

void LookupEditor::cmdDelete_Click()
{
    if (mChosen.IsEmpty())
        return Refuse("Please choose a record to delete.");
    DeleteRecord();
    StartAfresh();
}

void LookupEditor::cmdCancel_Click()
{
    mChosen = {};
    ClearFields();
}

void LookupEditor::StartAfresh()
{
    LoadList();
    cmdCancel_Click();
}

void LookupEditor::Begin()
{
    LoadList();
    if (fgList->RowCount() == 0)
        GoToFirstField();
}

void LookupEditor::GoToFirstField()
{
    if (auto* field = findChild<QLineEdit*>())
        SetFocus(field);
}

LookupWindow::LookupWindow(const QString& name, const QString& caption, const QString& closeCaption)
    : Form(name, caption), cmdClose(new Button(this, "cmdClose", closeCaption))
{
    SetPreferredSize(480, 460);
    OnClick(cmdClose, &Form::Close);
}

void LookupWindow::Host(LookupEditor* editor, const Item& commands)
{
    SetContents(Column{editor, Row{commands, Stretch, cmdClose}});
    editor->Begin();
}

} // namespace duzo::setup
