#include "import/Conversion.h"

namespace duzo::importing {

void Conversion::CopyTrailers()
{
    const auto copy = [this](const Record& old) {
        const RecordSet stored = StoreRow("Employees", {{"Employee_Name", old["TrailerIdent"]}});
        Remember(mEmployeeIDs, "trailers", old, "TrailerID", stored.InsertedKey<EmployeeID>());
    };
    // In key order, since the first becomes the default employee.
    CopyTable(mOldConnection.Read("tblTrailers", "TrailerID"), "Copying trailers", 1, {"Employees"}, copy);

    ExecuteSQL("INSERT INTO Employees (Employee_Name) SELECT 'Default' "
               "WHERE NOT EXISTS (SELECT 1 FROM Employees)");
    mDefaultEmployeeID = ExecuteSQL("SELECT MIN(Employee_ID) FROM Employees").Scalar().As<EmployeeID>();
}

void Conversion::CopyServices()
{
    const auto copy = [this](const Record& old) {
        const RowFields service{
            {"Service", old["Service"]},
            {"Service_Code", old["Code"]},
            {"Default_GL_Account_ID", mGLAccountIDs.LookUpNewId(old["GL"])},
            {"Sequence_Number", old["Sequence"]},
            {"Regular", old["Regular"]},
        };
        Remember(mServiceIDs, "services", old, "Id", StoreRow("Services", service).InsertedKey<ServiceID>());
        if (!mServiceCodes.Has(old["Id"]))
            mServiceCodes.Set(old["Id"], old["Code"].Text());
    };
    CopyTable(mOldConnection.Read("tblMowingServices"), "Copying services", 2, {"Services"}, copy);
}

void Conversion::CopyBanks()
{
    CopyList("tblBanks", "Copying banks", "lstBanks", [](const Record& old) {
        return RowFields{{"Bank", old["Bank_Name"]}};
    });
}

void Conversion::CopyFrequencies()
{
    CopyList("tblFrequency", "Copying frequencies", "lstFrequencies", [](const Record& old) {
        return RowFields{{"Frequency_Days", old["Days"]}};
    });
}

void Conversion::CopyPaymentMethods()
{
    CopyList("tblPaymentTypes", "Copying payment methods", "lstPayment_Methods", [](const Record& old) {
        return RowFields{{"Payment_Method", old["PaymentType"]}, {"Sequence", old["Seq"]}};
    });
}

/// A list that the old file does not have stays as it is. These short steps do not move the bar.
void Conversion::CopyList(const QString& oldTable, const QString& caption, const char* newTable,
                          const std::function<RowFields(const Record&)>& fieldsOf)
{
    if (mOldConnection.HasTable(oldTable))
        CopyTable(mOldConnection.Read(oldTable), caption, 0, {newTable},
                  [&](const Record& old) { StoreRow(newTable, fieldsOf(old)); });
}

} // namespace duzo::importing
