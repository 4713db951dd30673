#include "accounts/modTakings.h"

#include "core/Connection.h"
#include "core/Statuses.h"

namespace duzo::accounts {
namespace {

// -1 marks a payment that was banked in the program from which the business was converted.
// To find the links to bankings that have gone, Links hops from each banking's payments to the next one's,
// and so does not read years of banked payments.
constexpr auto kAwaitsBanking = R"(Payment_ID IN (
    WITH RECURSIVE Links (Link) AS (
        SELECT MIN(Banking_ID) FROM Payments
        UNION ALL
        SELECT (SELECT MIN(Banking_ID) FROM Payments WHERE Banking_ID > Link) FROM Links WHERE Link NOT NULL)
    SELECT Payment_ID FROM Payments WHERE Banking_ID IS NULL
    UNION ALL
    SELECT Payment_ID FROM Payments WHERE Banking_ID IN (
        SELECT Link FROM Links WHERE Link <> -1 AND Link NOT IN (SELECT Banking_ID FROM Bankings))))";

RecordSet PaymentsWhere(const std::string& condition, const auto&... values)
{
    const std::string sql =
        "SELECT Payment_ID, Payment_Date, Display_Name, Amount, Cheque_Number, Banking_ID, "
        "Payment_Method = ? AS Is_Cash, Payment_Method = ? AS Is_Cheque, Payment_Method IN " +
        kCardMethods + " AS Is_Card FROM Payments LEFT JOIN Clients USING (Client_ID) WHERE " + condition +
        " ORDER BY Payment_Date DESC, Display_Name, Payment_ID";
    return ExecuteSQL(sql, PaymentMethod::Cash, PaymentMethod::Cheque, values...);
}

BankablePayment ToBankablePayment(const Record& row, bool banked)
{
    return {
        .id = row["Payment_ID"].As<PaymentID>(),
        .received = row["Payment_Date"].Moment(),
        .client = row["Display_Name"].Text(),
        .amount = row["Amount"].Amount().RoundedHalfAwayFromZero(),
        .chequeNumber = row["Cheque_Number"].Text(),
        .linkedToDeletedBanking = !banked && !row["Banking_ID"].IsNull(),
        .ticked = banked,
    };
}

} // namespace

Takings TakingsOf(BankingID banking)
{
    Takings takings;
    for (const Record& row :
         banking ? PaymentsWhere("Banking_ID = ?", banking) : PaymentsWhere(kAwaitsBanking)) {
        const BankablePayment payment = ToBankablePayment(row, static_cast<bool>(banking));
        if (row["Is_Cash"].Flag())
            takings.cash.push_back(payment);
        else if (row["Is_Cheque"].Flag())
            takings.cheques.push_back(payment);
        else if (row["Is_Card"].Flag())
            takings.cards.push_back(payment);
    }
    return takings;
}

Money TotalOf(const BankablePayments& payments)
{
    return Sum(payments, &BankablePayment::amount);
}

Money SumTickedAmounts(const BankablePayments& payments)
{
    return Sum(payments,
               [](const BankablePayment& payment) { return payment.ticked ? payment.amount : Money(); });
}

Money SumUntickedAmounts(const BankablePayments& payments)
{
    return TotalOf(payments) - SumTickedAmounts(payments);
}

} // namespace duzo::accounts
