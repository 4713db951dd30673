#pragma once

#include "core/Keys.h"
#include "platform/widgets/Widgets.h"

namespace duzo::billing {

/// The part of the invoice editor that lists the invoice's jobs and shows its totals.
class AttachedJobsFrame : public Frame {
public:
    explicit AttachedJobsFrame(QWidget* parent);

    /// Lists the jobs, and puts their totals over whatever the two boxes hold.
    void LoadAttachedDuzo(InvoiceID invoice);
    bool HasJobs() const { return fgDuzo->RowCount() > 0; }

    Grid* fgDuzo;
    Button* cmdShowListOfDuzo = new Button(this, "cmdShowListOfDuzo", "Attach a job");
    Button* cmdRemoveJob = new Button(this, "cmdRemoveJob", "Remove job");
    AmountBox* txtInvoiceAmount = new AmountBox(this, "txtInvoiceAmount");
    AmountBox* txtGSTIncluded = new AmountBox(this, "txtGSTIncluded");
};

} // namespace duzo::billing
