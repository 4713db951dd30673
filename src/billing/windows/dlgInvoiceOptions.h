#pragma once

#include "core/windows/ExcludeTaxBox.h"
#include "platform/widgets/Widgets.h"

namespace duzo::billing {

/// The diary's two ways of invoicing: one job by hand, or all the jobs of some days at once.
class dlgInvoiceOptions : public Form {
public:
    /// The invoice is the job's own, if it has one.
    static void ShowYourself(InvoiceID invoice, DiaryID job, ClientID payer, const DateRange& days);

private:
    dlgInvoiceOptions(InvoiceID invoice, DiaryID job, ClientID payer, const DateRange& days);

    void cmdCreateNewInvoice_Click();
    void cmdCreateNonMonthlyInvoice_Click();

    InvoiceID mInvoice;
    DiaryID mJob;
    ClientID mPayer;
    DateRange mDays;
    ExcludeTaxBox* chkPriceExcludesGST = new ExcludeTaxBox(this, "Price excludes ");
};

} // namespace duzo::billing
