#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::billing {

/// Offers the notes of earlier invoices.
class frmInvoiceNotesSelection : public Form {
public:
    /// The note chosen; empty when none was.
    static QString ShowYourself();

private:
    frmInvoiceNotesSelection();

    void cmdSelect_Click();

    QString mChosen;
    Grid* grdNotes = new Grid(this, "grdNotes", {{.heading = "Notes", .width = 3000}});
};

} // namespace duzo::billing
