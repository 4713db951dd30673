#include "core/Names.h"
#include "import/Conversion.h"
#include "platform/values/Decimal.h"
#include "platform/values/Text.h"

namespace duzo::importing {
namespace {

// Old settings are read as counts of millionths.
constexpr int kPlaces = 6;
constexpr std::int64_t kOne = 1'000'000;

/// The business's own row; all NULL when it has none.
SourceTable OldCompany(const SourceDatabase& old)
{
    return {"tblMyCompany", old.Execute("SELECT c.* FROM (SELECT 1) LEFT JOIN tblMyCompany c LIMIT 1")};
}

/// Of the first row. Nothing when there is no such row or column, or it holds no number.
std::optional<std::int64_t> SettingOf(const SourceTable& table, const char* column, std::int64_t whenNull)
{
    if (table.rows.empty() || !table.HasColumn(column))
        return std::nullopt;
    const Value value = table.rows[0][column];
    return value.IsNull() ? whenNull * kOne : ScaledNumberOf(value, kPlaces);
}

TaxRate RateOf(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t rate = decimal::ScaleHalfEven(kOne, numerator, denominator);
    return TaxRate::FromFraction(decimal::ToText(rate, kPlaces)).value_or(TaxRate());
}

void ReplaceTheRow(const std::string& table, const RowFields& fields)
{
    ExecuteSQL("DELETE FROM " + table);
    StoreRow(table, fields);
}

RowFields PersonalDetails(const SourceTable& company, const QString& companyName)
{
    const Record old = company.rows[0];
    const StreetAddress address = SplitAddress(old["Company_ Address"].Text());
    return {
        {"FSE_Code", old["HO_FSE_Code"]},
        {"Company_Name", companyName},
        {"First_Name", old["Company_Contact"]},
        {"ACN", old["Company_ACN"]},
        {"ABN", old["Company_BPN"]},
        {"Street_Number", address.number},
        {"Street", address.street},
        {"Phone_1", old["Company_Phone"]},
        {"Phone_2", old["Company_Mobile"]},
        {"Email", old["Company_email"]},
        {"Provider", company.HasColumn("Providor_NO") ? old["Providor_NO"] : Value()},
    };
}

std::int64_t DaysScheduled(const SourceTable& company)
{
    constexpr int kUsualMonths = 2;
    const auto months = SettingOf(company, "Months_Scheduled", kUsualMonths).value_or(kUsualMonths * kOne);
    return decimal::ScaleHalfEven(months, 30, kOne);
}

} // namespace

bool CompanyNames::IsAmbiguous() const
{
    return !Trim(title).isEmpty() && !Trim(name).isEmpty();
}

QString CompanyNames::TheOneGiven() const
{
    if (!Trim(title).isEmpty())
        return title;
    return Trim(name).isEmpty() ? QString() : name;
}

CompanyNames Conversion::OldCompanyNames() const
{
    const Record old = OldCompany(mOldConnection).rows[0];
    return {old["Company_Title"].Text(), old["Company_Name"].Text()};
}

/// The old "fraction" divides a price to give the tax in it: 11 for ten per cent.
TaxRate Conversion::OldTaxRate() const
{
    if (mOldConnection.HasTable("tblFraction")) {
        const auto fraction = SettingOf(mOldConnection.Read("tblFraction"), "Fraction", 11);
        if (fraction > kOne)
            return RateOf(kOne, *fraction - kOne);
    }
    const auto percent = SettingOf(OldCompany(mOldConnection), "Default_GST_Percent", 10);
    return percent > 0 ? RateOf(*percent, 100 * kOne) : TaxRate();
}

void Conversion::CopyInfTables(const QString& companyName)
{
    const SourceTable company = OldCompany(mOldConnection);
    mProgress.BeginSubProgress("Copying personal info", 2, 3);

    ReplaceTheRow("infPersonalDetails", PersonalDetails(company, companyName));
    mProgress.IncrementSubProgress();

    const RowFields options{
        {"GST_Percentage", OldTaxRate()},
        {"Days_To_Advance_Schedule", DaysScheduled(company)},
        {"Manage_Multiple_Employees",
         mOldConnection.Execute("SELECT COUNT(*) > 1 FROM tblTrailers").Scalar()},
    };
    ReplaceTheRow("infOptions", options);
    mProgress.IncrementSubProgress();

    const RowFields system{
        {"Database_Version", 0},
        // The invoices stay, so their numbers must not be issued again.
        {"Invoice_Number", GetFieldValue("infSystem.Invoice_Number")},
        {"Last_Schedule_Ending",
         mOldConnection.Execute("SELECT MAX(datetime(Job_Date)) FROM tblDuzo").Scalar()},
        {"Financial_Year_Starting", QDate(2000, 7, 1)},
    };
    ReplaceTheRow("infSystem", system);
    mProgress.IncrementSubProgress();
}

} // namespace duzo::importing
