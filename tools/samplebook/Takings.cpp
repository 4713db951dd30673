#include "samplebook/Takings.h"

#include "core/Connection.h"
#include "core/InvoiceNumbers.h"
#include "core/Tax.h"
#include "platform/values/Formats.h"

namespace duzo::samplebook {
namespace {

/// Methods that nobody uses as a habit; every so often a payment is made by one of them.
constexpr const char* kRareMethods[] = {"BANK CARD", "CREDIT", "ADJUSTMENT", "CREDIT V"};
constexpr int kPaymentsPerRareOne = 60;

Money PriceOf(const std::vector<DoneJob>& jobs)
{
    return Sum(jobs, [](const DoneJob& job) { return job.row.Price(); });
}

// The last line takes what rounding leaves, so that the lines add up to the payment's tax.
void BookRevenue(PaymentID payment, const std::vector<DoneJob>& jobs, QDate day)
{
    std::map<GLAccountID, Money> amounts;
    for (const DoneJob& job : jobs) {
        for (const ServiceLine& line : job.row.lines)
            amounts[line.service.account] += line.price;
    }
    Money taxLeft = GSTComponent(PriceOf(jobs));
    for (const auto& [account, amount] : amounts) {
        const Money tax = account == amounts.rbegin()->first ? taxLeft : GSTComponent(amount);
        taxLeft -= tax;
        ExecuteSQL(R"(INSERT INTO General_Ledger_Entries (Payment_ID, GL_Account_ID, Employee_ID, GL_Amount,
                          GST_Included, Entry_Date) VALUES (?, ?, ?, ?, ?, ?))",
                   payment, account, jobs.front().row.employee, amount, tax, day);
    }
}

} // namespace

Takings::Takings(const std::vector<Payer>& payers, BankAccountID bankAccount)
    : mPayers(payers), mBankAccount(bankAccount), mUnbilled(payers.size())
{}

void Takings::Charge(std::size_t payer, DoneJob job)
{
    const QDate day = job.row.day;
    const QString& billing = mPayers[payer].billing;
    mUnbilled[payer].push_back(std::move(job));
    // Those who get no invoice let a few jobs mount up, and then pay on the spot.
    if (billing == StatementType::Monthly ||
        (billing == StatementType::None && mDice.Between(1, 9) > std::ssize(mUnbilled[payer])))
        return;

    Bill bill{.payer = &mPayers[payer], .jobs = std::exchange(mUnbilled[payer], {})};
    if (billing == StatementType::None)
        return ExpectPayment(std::move(bill), day);
    Invoice(bill, day, {day, day}, FormatDate(day));
    ExpectPayment(std::move(bill), day.addDays(mDice.Between(0, 20)));
}

void Takings::CloseDay(QDate day)
{
    if (day.day() == 1)
        RunMonthlyInvoices(day);
    if (day.dayOfWeek() == Qt::Friday)
        Bank(day);
    while (!mExpected.empty() && mExpected.begin()->first <= day) {
        Receive(mExpected.begin()->second, day);
        mExpected.erase(mExpected.begin());
    }
}

void Takings::RunMonthlyInvoices(QDate day)
{
    const DateRange month = MonthOf(day.addDays(-1));
    for (std::size_t payer = 0; payer < mPayers.size(); ++payer) {
        if (mPayers[payer].billing != StatementType::Monthly)
            continue;
        auto& unbilled = mUnbilled[payer];
        const auto later = std::ranges::find(unbilled, day, [](const DoneJob& job) { return job.row.day; });
        Bill bill{.payer = &mPayers[payer], .jobs = {unbilled.begin(), later}};
        unbilled.erase(unbilled.begin(), later);
        if (bill.jobs.empty())
            continue;
        Invoice(bill, day, month, FormatDate(month.from, "MMMM"));
        ExpectPayment(std::move(bill), day.addDays(mDice.Between(2, mDice.Percent(85) ? 25 : 80)));
    }
    ExecuteSQL("UPDATE infSystem SET Last_Monthly_Invoice_Ending = ?", month.to);
}

void Takings::Invoice(Bill& bill, QDate day, DateRange covered, const QString& period)
{
    const bool monthly = bill.payer->billing == StatementType::Monthly;
    const Money tax = Sum(bill.jobs, [](const DoneJob& job) { return job.row.Tax(); });
    bill.invoice =
        ExecuteSQL(R"(INSERT INTO Invoices (Client_ID, Invoice_Number, Generation_Date, From_Date,
                                     To_Date, Made_Out_To, Invoice_Description, Total_Amount, Total_GST,
                                     Balance_Carried_Across, Statement_Type)
                                 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?))",
                   bill.payer->id, GetNextInvoiceNumber(), day, covered.from, covered.to, bill.payer->address,
                   "TAX INVOICE FOR " + period.toUpper(), PriceOf(bill.jobs), tax, bill.payer->billing)
            .InsertedKey<InvoiceID>();
    for (const DoneJob& job : bill.jobs) {
        ExecuteSQL("UPDATE Diary SET Invoice_ID = ?, Status = ? WHERE Diary_ID = ?", bill.invoice,
                   monthly ? DiaryStatus::JobDone : DiaryStatus::JobInvoiced, job.id);
    }
}

void Takings::ExpectPayment(Bill bill, QDate day)
{
    if (bill.payer->stopsPaying.isNull() || day < bill.payer->stopsPaying)
        mExpected.emplace(day, std::move(bill));
}

void Takings::Receive(const Bill& bill, QDate day)
{
    const Payer& payer = *bill.payer;
    const bool rare = ++mPaymentCount % kPaymentsPerRareOne == 0;
    const QString method =
        rare ? kRareMethods[mPaymentCount / kPaymentsPerRareOne % std::size(kRareMethods)] : payer.method;
    const auto ifCheque = [&](const QString& text) {
        return method == PaymentMethod::Cheque ? text : QString();
    };
    const Money amount = PriceOf(bill.jobs);
    const auto payment =
        ExecuteSQL(R"(INSERT INTO Payments (Client_ID, Payment_Date, Amount, GST_Included, Payment_Method,
                          Cheque_Number, Bank, Bank_Branch, Bank_Account_Name) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?))",
                   payer.id, day, amount, GSTComponent(amount), method, ifCheque(mDice.Digits(6)),
                   ifCheque(payer.bank), ifCheque(payer.branch), ifCheque(payer.name))
            .InsertedKey<PaymentID>();

    BookRevenue(payment, bill.jobs, day);
    for (const DoneJob& job : bill.jobs)
        ExecuteSQL("UPDATE Diary SET Payment_ID = ? WHERE Diary_ID = ?", payment, job.id);
    if (bill.invoice)
        ExecuteSQL("UPDATE Invoices SET IsPaid = 1 WHERE Invoice_ID = ?", bill.invoice);

    if (method == "ADJUSTMENT" || method == "CREDIT V")
        return; // no money changed hands
    mUnbanked.push_back(payment);
    mTotalInHand += amount;
    if (method == PaymentMethod::Cash)
        mCashInHand += amount;
}

void Takings::Bank(QDate day)
{
    if (mUnbanked.empty())
        return;
    const auto banking =
        ExecuteSQL(R"(INSERT INTO Bankings (Bank_Account_ID, Banking_Date, Cash_Banked, Cash_Unbanked,
                          Total_Banked) VALUES (?, ?, ?, 0, ?))",
                   mBankAccount, day, std::exchange(mCashInHand, {}), std::exchange(mTotalInHand, {}))
            .InsertedKey<BankingID>();
    for (const PaymentID payment : std::exchange(mUnbanked, {}))
        ExecuteSQL("UPDATE Payments SET Banking_ID = ? WHERE Payment_ID = ?", banking, payment);
}

} // namespace duzo::samplebook
