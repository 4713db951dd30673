#pragma once

#include "core/Names.h"
#include "platform/values/TaxRate.h"

namespace duzo::setup {

/// The business's options and the user's own settings, wherever each is stored.
struct ProgramOptions {
    TaxRate taxRate;
    bool accrual = false;
    int daysAhead = 0;
    /// The number that the next invoice gets. Saving 0 leaves the counter as it is.
    std::int64_t nextInvoiceNumber = 0;
    std::optional<int> databaseVersion;
    NameFormat nameFormat = NameFormat::FirstnameSurname;
    bool emailByServer = true;
    QString bccAddress;
    QString emailMessage;
    bool invoicesAsPdf = false;
    QString pdfReader;
    bool compactBeforeUpload = false;
    bool webServices = false;
    bool showDatabaseChooser = false;
    bool buttonsInDiary = false;
    bool logging = false;
    bool recalculateOnPrint = false;
};

ProgramOptions ReadProgramOptions();

/// The running program follows them at once. The schedule is not rebuilt here.
void SaveProgramOptions(const ProgramOptions& options);

} // namespace duzo::setup
