#pragma once

#include <QString>

#include <string>

// The stored codes and names that rules depend on. They are texts because a converted database may hold
// others, and in any letter case: compare with SameText, or in SQL, where case does not count.

namespace duzo {

/// Diary.Status. A job is paid when it has a Payment_ID, whatever its status.
namespace DiaryStatus {
inline constexpr auto Job = "J";
inline constexpr auto JobDone = "JD";
inline constexpr auto JobCancelled = "JC";
inline constexpr auto JobInvoiced = "JI";
inline constexpr auto JobUnpaid = "JU";
inline constexpr auto JobPaid = "JP";
inline constexpr auto Visit = "V";
inline constexpr auto VisitDone = "VD";
inline constexpr auto VisitCancelled = "VC";
inline constexpr auto Quote = "Q";
inline constexpr auto QuotePending = "QP";
inline constexpr auto QuoteRejected = "QR";
inline constexpr auto QuoteAccepted = "QA";
} // namespace DiaryStatus

// Sets for SQL: "... WHERE Status IN " + kDoneJobs.

/// The jobs that are charged, and so count in a balance.
inline const std::string kDoneJobs = "('JD', 'JI', 'JP', 'JU')";
/// Those, and the jobs still to do.
inline const std::string kUncancelledJobs = "('J', 'JD', 'JI', 'JP', 'JU')";

// Conditions on a row of Diary. Each has an index of just those rows, which serves only a query that uses the
// condition word for word.

inline const std::string kAddsToABalance = "Diary.Status IN " + kDoneJobs + " AND Diary.Total_Price <> 0";
inline const std::string kIsUnpaidJob =
    "Diary.Status IN " + kDoneJobs + " AND IFNULL(Diary.Payment_ID, 0) = 0";

bool IsDoneJob(const QString& status);

enum class DiaryKind { Job, Visit, Quote };
/// By the code's first letter; an unknown code is a job.
DiaryKind KindOf(const QString& status);

/// Clients.Status.
namespace ClientStatus {
inline constexpr auto Active = "Active";
inline constexpr auto BadDebtor = "Bad debtor";
inline constexpr auto BillingAddress = "Billing address";
inline constexpr auto Cancelled = "Cancelled";
inline constexpr auto QuoteOnly = "Quote only";
inline constexpr auto Transferred = "Transferred";
} // namespace ClientStatus

/// Client_Services.Status.
namespace JobType {
inline constexpr auto Regular = "Regular";
inline constexpr auto Casual = "Casual";
inline constexpr auto QuoteOnly = "Quote only";
inline constexpr auto Cancelled = "Cancelled";
} // namespace JobType

/// Clients.Statement_Type: when a client is invoiced.
namespace StatementType {
inline constexpr auto Monthly = "Monthly";
inline constexpr auto WithJob = "With Job";
inline constexpr auto None = "None";
} // namespace StatementType

/// General_Ledger_Accounts.GL_Account_Type.
namespace AccountType {
inline constexpr auto Revenue = "Revenue";
inline constexpr auto Expense = "Expense";
} // namespace AccountType

/// The payment methods that are treated apart from the others.
namespace PaymentMethod {
inline constexpr auto Cash = "CASH";
inline constexpr auto Cheque = "CHEQUE";
} // namespace PaymentMethod

/// The methods that are banked as cards and transfers. Converted payments spell one as a single word.
inline const std::string kCardMethods =
    "('VISA', 'MASTER', 'CREDIT', 'EFT', 'DIRECT DEBIT', 'BANK CARD', 'BANKCARD')";

/// infOptions.Accounting_Method.
namespace AccountingMethod {
inline constexpr auto Cash = "Cash";
inline constexpr auto Accrual = "Accrual";
} // namespace AccountingMethod

/// The stored ways of sending e-mail. Their values read the wrong way round, and stored settings rely on it.
namespace EmailOption {
inline constexpr auto FranchiseServer = "MAPI";
inline constexpr auto LocalMailClient = "VBSENDMAIL";
} // namespace EmailOption

/// The stored renderings of client documents.
namespace PrintingFormat {
inline constexpr auto Word = "WORD";
inline constexpr auto Pdf = "PDF";
} // namespace PrintingFormat

} // namespace duzo
