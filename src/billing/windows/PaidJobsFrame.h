#pragma once

#include "core/Keys.h"
#include "platform/widgets/Widgets.h"

namespace duzo::billing {

/// The part of the payment editor that lists the service lines of the jobs paid for.
class PaidJobsFrame : public Frame {
public:
    explicit PaidJobsFrame(QWidget* parent);

    void LoadDuzoPaidFor(PaymentID payment);
    bool HasJobs() const { return grdDuzoPaidFor->RowCount() > 0; }

    /// The key of a row is its job's.
    Grid* grdDuzoPaidFor;
    Button* cmdChangeDuzoPaidFor = new Button(this, "cmdChangeDuzoPaidFor", "Attach jobs being paid for?");

private:
    TotalBox* txtTotal = new TotalBox(this, "txtTotal");
};

} // namespace duzo::billing
