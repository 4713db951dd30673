#include "scheduling/windows/frmVisitFrequencies.h"

#include "platform/values/Text.h"
#include "scheduling/modFrequencies.h"

namespace duzo::scheduling {

void frmVisitFrequencies::ShowYourself()
{
    frmVisitFrequencies().ShowModal();
}

frmVisitFrequencies::frmVisitFrequencies() : Form("frmVisitFrequencies", "Visit frequencies")
{
    SetContents(Column{
        Label1,
        grdFreq,
        Row{cmdAdd, cmdRemove, Stretch, cmdClose},
    });
    SetPreferredSize(360, 380);
    SetCancelButton(cmdClose);
    On(grdFreq->ValidateEdit, &frmVisitFrequencies::grdFreq_ValidateEdit);
    On(grdFreq->AfterEdit, &frmVisitFrequencies::grdFreq_AfterEdit);
    OnClick(cmdAdd, &frmVisitFrequencies::cmdAdd_Click);
    OnClick(cmdRemove, &frmVisitFrequencies::cmdRemove_Click);
    OnClick(cmdClose, &Form::Close);
    LoadFrequenciesIntoGrid();
}

void frmVisitFrequencies::LoadFrequenciesIntoGrid()
{
    grdFreq->Fill(Frequencies(), [](const Frequency& frequency) {
        return GridRow{.key = frequency.id, .cells = {frequency.days}};
    });
}

bool frmVisitFrequencies::grdFreq_ValidateEdit(int, int, const QString& text)
{
    if (Trim(text).isEmpty())
        return false;
    const auto days = ParseWholeNumber(text).value_or(0);
    const bool valid = days >= 1 && days <= 365;
    if (!valid)
        Refuse("Please enter a value between 1 - 365.");
    return valid;
}

void frmVisitFrequencies::grdFreq_AfterEdit(int row, int column)
{
    SaveFrequency(grdFreq->KeyAt<FrequencyID>(row), grdFreq->Value<int>(row, column));
}

void frmVisitFrequencies::cmdAdd_Click()
{
    const FrequencyID added = AddFrequency();
    LoadFrequenciesIntoGrid();
    grdFreq->SelectKey(added);
    SetFocus(grdFreq);
}

void frmVisitFrequencies::cmdRemove_Click()
{
    const auto frequency = grdFreq->CurrentKey<FrequencyID>();
    if (!frequency)
        return Refuse("Please select a record to delete.");
    DeleteFrequency(*frequency);
    LoadFrequenciesIntoGrid();
}

} // namespace duzo::scheduling
