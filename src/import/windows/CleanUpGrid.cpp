#include "import/windows/CleanUpGrid.h"

namespace duzo::importing {

CleanUpGrid::CleanUpGrid(const QString& name, const QString& caption, const QString& hint,
                         std::vector<GridColumn> columns)
    : Form(name, caption)
{
    grdClients->SetColumns(std::move(columns));
    SetContents(Column{Hint(hint + " Each change is saved at once."), grdClients, Row{Stretch, cmdFinished}});
    FillMDIClient();
    SetCancelButton(cmdFinished);
    On(grdClients->AfterEdit, &CleanUpGrid::SaveChanges);
    OnClick(cmdFinished, &Form::RequestClose);
    On(QueryClose, &CleanUpGrid::FinishEditing);
}

/// An entry that is still open is saved; one that is refused is dropped.
bool CleanUpGrid::FinishEditing()
{
    if (!grdClients->CommitEdit())
        grdClients->CancelEdit();
    return true;
}

} // namespace duzo::importing
