#pragma once

#include "core/PrintChoices.h"
#include "platform/values/Dates.h"

#include <optional>

namespace duzo {

/// How one subject opens another's windows. An empty key stands for a new record, or for none.
/// A method returns when its window has closed, unless it says otherwise.
class Navigator {
public:
    virtual ~Navigator() = default;

    // Setup

    /// The method picked, in upper case; the one given when none is picked.
    virtual QString PickPaymentMethod(const QString& current) = 0;

    // Clients

    /// In a window of its own. Returns at once.
    virtual void OpenClient(ClientID client) = 0;
    /// In the one client window that lists share. Returns at once.
    virtual void OpenClientInSharedWindow(ClientID client) = 0;
    /// Has the windows that are open on the client show it anew, unless they hold unsaved edits.
    virtual void RefreshClient(ClientID client) = 0;
    /// Has the open client windows list their future and past jobs anew.
    virtual void RefreshClientJobs() = 0;
    virtual std::optional<QDate> AskGenerationDate() = 0;

    // Scheduling

    virtual void OpenVisit(DiaryID visit, ClientID client) = 0;
    virtual void RescheduleClient(ClientID client) = 0;
    virtual void EditSuburbOrder() = 0;

    // Diary

    virtual void OpenJob(DiaryID job, ClientID client) = 0;
    virtual void PriceMonthlyJobs(ClientID client, const QString& clientName) = 0;
    virtual void AttachJobsToInvoice(ClientID payer, InvoiceID invoice) = 0;
    /// Returns at once.
    virtual void OpenJobsAndPaymentsChecker() = 0;
    /// Has the diary, if it is open, load its list anew.
    virtual void RefreshDiary() = 0;

    // Quotes

    /// Returns at once.
    virtual void OpenQuoteAppointment(DiaryID appointment) = 0;

    // Billing

    /// Gives the payment's key; an empty one when a new payment was not saved.
    virtual PaymentID OpenPayment(ClientID client, PaymentID payment, Money amount, DiaryID job) = 0;
    virtual void OpenPaymentOptions(ClientID client, DiaryID job, Money amount) = 0;
    virtual void OpenInvoice(InvoiceID invoice, ClientID client, DiaryID job) = 0;
    virtual void OpenInvoiceOptions(DiaryID job, ClientID client, DateRange days) = 0;

    // Operational reports

    virtual std::optional<DateRange> AskDateRange() = 0;
    virtual void PrintDiary(DateRange days, EmployeeID employee, DiaryOrder order) = 0;
    virtual void PrintDailyDiaryTotals(DateRange days) = 0;
    virtual void PrintOverdueDuzo(DateRange days) = 0;
    virtual void PrintJobSummary(DateRange days, bool showDetails) = 0;
    virtual void PrintClientsListByStatus(ClientGroup group) = 0;
    virtual void PrintClientsListBySuburb(ClientGroup group) = 0;
    /// E-mails the file of the report or document that was made last.
    virtual void EmailLastDocument() = 0;

    // Client documents. The first three are made of the invoices in lstInvoicesToPrint.

    /// The name goes into the file's name.
    virtual void PrintInvoices(const QString& name, Prices prices, Rendering rendering,
                               Delivery delivery) = 0;
    virtual void PrintStatements(DateRange period, Prices prices, Rendering rendering) = 0;
    virtual void PrintReminders(Prices prices, Rendering rendering) = 0;
    virtual void PrintQuote(const QString& clientName, QuoteID quote, ClientID client, Prices prices) = 0;

    // Financial reports

    virtual void PrintInvoiceList(DateRange days, InvoiceListOrder order) = 0;
    virtual void PrintDebtorCreditor(DebtorOrder order, bool allStatuses) = 0;
    virtual void PrintPayInSlip(BankingID banking) = 0;
    virtual void PrintPurchases(DateRange days, PurchaseOrder order) = 0;

    // Import

    /// The path of a database that the program can open in place of this file. A Jet file is carried over
    /// first, after a question; nothing when the user declines.
    virtual std::optional<QString> CarryOverIfJet(const QString& path) = 0;

    // The program

    virtual void EmailErrorReport(const QString& report) = 0;
    /// Closes the main window by the ordinary road: the exit question, then the backups.
    virtual void CloseMainWindow() = 0;
};

Navigator& Navigate();
void SetNavigator(Navigator* navigator);

} // namespace duzo
