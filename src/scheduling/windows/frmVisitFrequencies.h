#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::scheduling {

/// The list of visit frequencies. Every change is written at once.
class frmVisitFrequencies : public Form {
public:
    static void ShowYourself();

private:
    frmVisitFrequencies();

    void LoadFrequenciesIntoGrid();
    bool grdFreq_ValidateEdit(int row, int column, const QString& text);
    void grdFreq_AfterEdit(int row, int column);
    void cmdAdd_Click();
    void cmdRemove_Click();

    Label* Label1 = new Label(
        this, "Label1",
        "The following numbers will be displayed in \"schedule frequency\" lists:", LabelStyle::Hint);
    Grid* grdFreq = new Grid(this, "grdFreq",
                             {{.heading = "Frequency (No. of days)",
                               .kind = ColumnKind::Number,
                               .width = 2490,
                               .editable = true,
                               .centred = true,
                               .digitsOnly = true}});
    Button* cmdAdd = new Button(this, "cmdAdd", "Add...");
    Button* cmdRemove = new Button(this, "cmdRemove", "Remove...");
    Button* cmdClose = new Button(this, "cmdClose", "&Cancel");
};

} // namespace duzo::scheduling
