#include "StrayWindows.h"

#include "Journal.h"
#include "clients/windows/frmMailMerge.h"
#include "core/windows/frmErrorHandler.h"
#include "maintenance/windows/dlgSelectFile.h"
#include "maintenance/windows/frmUserAccounts.h"
#include "quotes/windows/dlgQuotePostponed.h"
#include "reports/windows/frmDateRange.h"
#include "support/harness/Harness.h"

namespace duzo::restless {
namespace {

Move Opening(const QString& name, const std::function<void()>& open)
{
    return {name, 1, [=] {
                NoteStep("open " + name);
                Do(open);
            }};
}

} // namespace

Moves StrayWindows()
{
    return {
        Opening("frmErrorHandler", [] { frmErrorHandler::ShowYourself("Error: none, this time"); }),
        Opening("frmMailMerge", [] { Instance<clients::frmMailMerge>().ShowOrBringToFront(); }),
        Opening("dlgQuotePostponed", [] { quotes::dlgQuotePostponed::GetDate({}); }),
        Opening("frmDateRange",
                [] {
                    reports::frmDateRange::ShowDateRange("Dates", {Today(), Today()});
                }),
        Opening("dlgSelectFile", maintenance::dlgSelectFile::Show_Your_Self),
        Opening("frmUserAccounts", maintenance::frmUserAccounts::ShowYourself),
    };
}

} // namespace duzo::restless
