#include "core/windows/OkCancelDialog.h"

namespace duzo {

OkCancelDialog::OkCancelDialog(const QString& name, const QString& caption) : Form(name, caption)
{
    SetDefaultButton(cmdOK);
    SetCancelButton(cmdCancel);
    cmdCancel->CausesValidation = false;

    OnClick(cmdOK, [this] {
        mCancelled = false;
        Hide();
    });
    OnClick(cmdCancel, &Form::Hide);
    On(QueryClose, [this] {
        Hide();
        return false;
    });
}

bool OkCancelDialog::ShowUntilAnswered()
{
    mCancelled = true;
    ShowModal();
    return !mCancelled;
}

} // namespace duzo
