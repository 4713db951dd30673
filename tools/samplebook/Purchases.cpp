#include "samplebook/Purchases.h"

#include "core/Connection.h"
#include "core/Tax.h"
#include "samplebook/Business.h"
#include "samplebook/Dice.h"

namespace duzo::samplebook {
namespace {

enum class Kind { Plain, TaxExempt, Asset, PartlyProtectiveGear };

/// Something that is bought again and again from one supplier.
struct Habit {
    const char* supplier;
    const char* contact;
    const char* account;
    const char* item;
    const char* method;
    int everyDays;
    int lowDollars;
    int highDollars;
    Kind kind = Kind::Plain;
};

constexpr Habit kHabits[] = {
    {"Eastern Fuel Stop", "Raj", "Fuel", "Fuel", "VISA", 7, 70, 160},
    {"Valley Transfer Station", "Bev", "Tip fees", "Green waste disposal", "CASH", 10, 25, 80},
    {"Mitcham Garden Supplies", "Angelo", "Materials", "Mulch, fertiliser and gloves", "CHEQUE", 16, 60, 340,
     Kind::PartlyProtectiveGear},
    {"Sharp's Mower Service", "Ian Sharp", "Repairs", "Mower service and blades", "CHEQUE", 25, 90, 420},
    {"Clearline Mobile", "", "Telephone", "Mobile phone", "DIRECT DEBIT", 30, 65, 90},
    {"Harbour Bank", "", "Bank charges", "Account fee", "DIRECT DEBIT", 30, 10, 18, Kind::TaxExempt},
    {"Tradesafe Insurance", "Helen Park", "Insurance", "Public liability", "EFT", 91, 280, 320},
    {"Outdoor Power Centre", "Doug", "Equipment", "Self-propelled mower", "EFT", 170, 900, 2400, Kind::Asset},
};

struct Supplier {
    const Habit& habit;
    SupplierID id;
    GLAccountID account;
};

class Buyer {
public:
    Buyer();

    void Shop(QDate day, int daysAgo);

private:
    void AddSupplier(const Habit& habit);
    void Buy(const Supplier& supplier, QDate day, int daysAgo);

    std::vector<Supplier> mSuppliers;
    GLAccountID mProtectiveGear;
    int mChequeNumber = 100200;
    Dice mDice{4};
};

Buyer::Buyer()
{
    for (const Habit& habit : kHabits)
        AddSupplier(habit);
    mProtectiveGear = AddLedgerAccount(AccountType::Expense, "290", "Protective gear", 600_dollars);
}

void Buyer::AddSupplier(const Habit& habit)
{
    const Money budget = Money::FromCents(habit.highDollars * 100) * (365 / habit.everyDays);
    const GLAccountID account = AddLedgerAccount(
        AccountType::Expense, QString::number(200 + 10 * mSuppliers.size()), habit.account, budget);
    const QString streetNumber = QString::number(mDice.Between(100, 600));
    const QString phone = "03 5550 " + mDice.Digits(4);
    const auto id = ExecuteSQL(R"(INSERT INTO Suppliers (Supplier_Name, Contact_Name, Street_Number, Street,
                                      Suburb, Post_Code, Phone, ABN, Payment_Type, GL_Account_ID)
                                  VALUES (?, ?, ?, 'Whitehorse Road', 'NUNAWADING', '3131', ?, ?, ?, ?))",
                               habit.supplier, habit.contact, streetNumber, phone, mDice.Digits(11),
                               habit.method, account)
                        .InsertedKey<SupplierID>();
    mSuppliers.push_back({habit, id, account});
}

void Buyer::Shop(QDate day, int daysAgo)
{
    for (int offset = 0; const Supplier& supplier : mSuppliers) {
        if (daysAgo % supplier.habit.everyDays == ++offset)
            Buy(supplier, day, daysAgo);
    }
}

void Buyer::Buy(const Supplier& supplier, QDate day, int daysAgo)
{
    constexpr double kDepreciationPercent = 20;
    constexpr int kDaysUntilReconciled = 45;
    const Habit& habit = supplier.habit;
    const bool cheque = std::string_view(habit.method) == PaymentMethod::Cheque;
    const bool asset = habit.kind == Kind::Asset;
    const Money amount = Money::FromCents(mDice.Between(habit.lowDollars * 20, habit.highDollars * 20) * 5);
    const Money tax = habit.kind == Kind::TaxExempt ? Money() : GSTComponent(amount);
    const QString number = mDice.Digits(5);
    const auto purchase =
        ExecuteSQL(R"(INSERT INTO Purchases (Supplier_ID, Description, Purchase_Date, Amount, GST_Included,
                          Tax_Exempt, Payment_Method, Invoice_Number, Cheque_Number, Cheque_Reconciled, Capital,
                          Serial_Number, Model, Depreciation) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))",
                   supplier.id, habit.item, day, amount, tax, habit.kind == Kind::TaxExempt, habit.method,
                   number, cheque ? QString::number(++mChequeNumber) : QString(),
                   cheque && daysAgo > kDaysUntilReconciled, asset, asset ? "SN-" + number : QString(),
                   asset ? "ProCut 530" : "", asset ? std::optional(kDepreciationPercent) : std::nullopt)
            .InsertedKey<PurchaseID>();

    const auto book = [&](GLAccountID account, Money part, Money partsTax) {
        ExecuteSQL(R"(INSERT INTO General_Ledger_Entries (Purchase_ID, GL_Account_ID, GL_Entry_Description,
                          GL_Amount, GST_Included, Entry_Date) VALUES (?, ?, ?, ?, ?, ?))",
                   purchase, account, habit.item, part, partsTax, day);
    };
    const Money gear = habit.kind == Kind::PartlyProtectiveGear ? 22_dollars : Money();
    book(supplier.account, amount - gear, tax - GSTComponent(gear));
    if (!gear.IsZero())
        book(mProtectiveGear, gear, GSTComponent(gear));
}

} // namespace

void AddPurchases(DateRange days, int crews)
{
    Buyer buyer;
    for (QDate day = days.from; day <= days.to; day = day.addDays(1)) {
        for (int crew = 0; crew < crews; ++crew)
            buyer.Shop(day, static_cast<int>(day.daysTo(days.to)));
    }
}

} // namespace duzo::samplebook
