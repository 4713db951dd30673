#pragma once

#include "core/Keys.h"
#include "core/Statuses.h"
#include "platform/values/TaxRate.h"

#include <QStringList>

#include <memory>
#include <vector>

// Every program-wide value. Start-up loads them (see Options.h); the window that edits one sets it again.

namespace duzo {

class Database;
namespace webservice {
class KWS;
}

// The database. See Connection.h.
extern std::unique_ptr<Database> gConnection;
inline QString gDatabasePath;
inline QString gDatabaseFolder; ///< without a closing slash

// The business's options, from infOptions.
inline TaxRate gGSTRate;
inline QString gAccountingMethod = AccountingMethod::Cash;
inline int gDaysToAdvanceSchedule = 0;
inline bool gEnableLogging = false;
inline bool gEnableWebServices = false;
inline bool gCompactDatabaseBeforeUpload = false;
inline bool gDatabaseUploaded = false;
inline bool gRecalculateClientAmtsOwingOnPrint = false;
inline QString gAdobePath;
inline QString gCCEmailAddress;

// The business itself.
inline constexpr auto kNoFSECode = "[Not Set]";
inline QString gFSECode = kNoFSECode; ///< the franchisee's code; see HasFSECode
inline QString gTaxName = "GST";
inline QString gDivisionName;
inline EmployeeID gDefaultEmployeeID;
inline ServiceID gDefaultServiceID;

struct HolidayEntry {
    QString HolDate; ///< "dd/mm"
    int HolYear = 0;
    bool Recurring = false;
    QString Description;
};
inline std::vector<HolidayEntry> gHolidays;

// The user's own settings.
inline QString gEmailOption = EmailOption::FranchiseServer;
inline QString gInvoicePrintingFormat = PrintingFormat::Word;
inline bool gShowDBSelection = true;
inline bool gUseButtonsInDiary = true;

// The franchise server, and the mail server that it names.
extern webservice::KWS* const gKWS; ///< never null; holds the session key. See webservice/modServer.h
inline bool gServerConnected = false;
inline QString gSMTPServer;
inline QString gSMTPUserName;
inline QString gSMTPPassword;

inline const QStringList gStatementTypes{StatementType::Monthly, StatementType::WithJob, StatementType::None};

} // namespace duzo
