#pragma once

#include "samplebook/Diary.h"
#include "samplebook/Dice.h"

#include <map>

namespace duzo::samplebook {

struct DoneJob {
    DiaryID id;
    DiaryRow row;
};

/// Follows done work to the bank, day by day: invoices, payments with their ledger lines, and bankings.
class Takings {
public:
    Takings(const std::vector<Payer>& payers, BankAccountID bankAccount);

    void Charge(std::size_t payer, DoneJob job);
    /// Makes the monthly invoices on the 1st, receives what is due, and banks on Fridays.
    void CloseDay(QDate day);

private:
    /// Jobs that one payment will cover.
    struct Bill {
        const Payer* payer;
        std::vector<DoneJob> jobs;
        InvoiceID invoice;
    };

    void RunMonthlyInvoices(QDate day);
    void Invoice(Bill& bill, QDate day, DateRange covered, const QString& period);
    void ExpectPayment(Bill bill, QDate day);
    void Receive(const Bill& bill, QDate day);
    void Bank(QDate day);

    const std::vector<Payer>& mPayers;
    BankAccountID mBankAccount;
    std::vector<std::vector<DoneJob>> mUnbilled; ///< by payer
    std::multimap<QDate, Bill> mExpected;
    std::vector<PaymentID> mUnbanked;
    Money mCashInHand;
    Money mTotalInHand;
    int mPaymentCount = 0;
    Dice mDice{3};
};

} // namespace duzo::samplebook
