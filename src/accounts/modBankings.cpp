#include "accounts/modBankings.h"

#include "core/Connection.h"

#include <map>

namespace duzo::accounts {
namespace {

BankingID WriteBanking(const Deposit& deposit)
{
    const Money total = deposit.cashBanked + SumTickedAmounts(deposit.listed.cheques) + deposit.cardsBanked;
    const BankingID id = deposit.banking
                             ? deposit.banking
                             : ExecuteSQL("INSERT INTO Bankings DEFAULT VALUES").InsertedKey<BankingID>();
    RequireChange(ExecuteSQL("UPDATE Bankings SET Bank_Account_ID = ?, Banking_Date = ?, Cash_Banked = ?, "
                             "Cash_Unbanked = ?, Total_Banked = ? WHERE Banking_ID = ?",
                             deposit.account, deposit.day, deposit.cashBanked, deposit.cashUnbanked, total,
                             id));
    return id;
}

/// The other windows stay in use while a banking is prepared, so what was listed may differ from what is
/// stored.
void LinkPayments(BankingID banking, const BankablePayments& listed, const BankablePayments& stored)
{
    std::map<PaymentID, Money> amounts;
    for (const BankablePayment& payment : stored)
        amounts[payment.id] = payment.amount;

    for (const BankablePayment& payment : listed) {
        const auto found = amounts.find(payment.id);
        const bool isStored = found != amounts.end();
        if (payment.ticked && (!isStored || found->second != payment.amount)) {
            throw Refusal("A ticked payment has been changed since it was listed, so nothing was saved. "
                          "Please load the payments again.");
        }
        if (isStored) {
            ExecuteSQL("UPDATE Payments SET Banking_ID = ? WHERE Payment_ID = ?",
                       NullIfNone(payment.ticked ? banking : BankingID()), payment.id);
        }
    }
}

} // namespace

ListItems BankAccountChoices()
{
    return ToListItems(
        ExecuteSQL("SELECT Bank_Account_ID, Bank_Account_Name FROM Bank_Accounts ORDER BY 2, 1"));
}

std::vector<Banking> ListBankings()
{
    return ExecuteSQL("SELECT * FROM Bankings ORDER BY Banking_Date DESC, Banking_ID")
        .Map([](const Record& row) {
            return Banking{
                .id = row["Banking_ID"].As<BankingID>(),
                .account = row["Bank_Account_ID"].As<BankAccountID>(),
                .day = row["Banking_Date"].Date(),
                .cashBanked = row["Cash_Banked"].Amount(),
                .cashUnbanked = row["Cash_Unbanked"].Amount(),
                .totalBanked = row["Total_Banked"].Amount(),
            };
        });
}

bool BanksAllCash(const Deposit& deposit)
{
    return deposit.cashBanked.RoundedHalfAwayFromZero() == TotalOf(deposit.listed.cash);
}

BankingID SaveBanking(const Deposit& deposit)
{
    Transaction transaction;
    const Takings stored = TakingsOf(deposit.banking);
    const BankingID banking = WriteBanking(deposit);
    for (const auto group : {&Takings::cash, &Takings::cheques, &Takings::cards})
        LinkPayments(banking, deposit.listed.*group, stored.*group);
    transaction.Commit();
    return banking;
}

void DeleteBanking(BankingID banking)
{
    Transaction transaction;
    ExecuteSQL("UPDATE Payments SET Banking_ID = NULL WHERE Banking_ID = ?", banking);
    ExecuteSQL("DELETE FROM Bankings WHERE Banking_ID = ?", banking);
    transaction.Commit();
}

} // namespace duzo::accounts
