#include "import/windows/AfterImport.h"

#include "core/Options.h"
#include "core/windows/ErrorReport.h"

namespace duzo::importing {

void FinishImport(const QString& window, const QString& procedure, const QStringList& omissions)
{
    LoadOptions();
    LoadBusinessDetails();
    LoadDefaults();
    if (!omissions.isEmpty())
        ShowError(window, "Your data was copied, except for the following.\n\n" + omissions.join(u'\n'),
                  procedure, {});
}

} // namespace duzo::importing
