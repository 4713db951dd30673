#pragma once

#include "core/windows/ExcludeTaxBox.h"
#include "platform/widgets/Widgets.h"

namespace duzo::billing {

/// The diary's two ways of invoicing: one job by hand, or all the jobs of some days at once.
class dlgInvoiceOptions : public Form {
public:
    static void ShowYourself(DiaryID job, ClientID payer, const DateRange& days);

private:
    dlgInvoiceOptions(DiaryID job, ClientID payer, const DateRange& days);

    void cmdCreateNewInvoice_Click();
    void cmdCreateNonMonthlyInvoice_Click();

    DiaryID mJob;
    ClientID mPayer;
    DateRange mDays;
    ExcludeTaxBox* chkPriceExcludesGST = new ExcludeTaxBox(this, "Price excludes ");
};

} // namespace duzo::billing
