#include "setup/windows/frmCountries.h"

#include "setup/modCountries.h"

namespace duzo::setup {
namespace {

class CountryEditor : public LookupEditor {
public:
    explicit CountryEditor(QWidget* parent)
        : LookupEditor(parent, "fgCountries",
                       {
                           {.heading = "Country Name", .width = 2490, .stretch = true},
                           {.heading = "Tax Registration", .width = 1900},
                           {.heading = "Tax Name", .width = 1300},
                       })
    {
        SetContents(Column{
            Hint("The following countries will be listed throughout the program"),
            fgList,
            Fields{
                {"Country", txtCountry},
                {"Tax Registration", txtTaxRegistration},
                {"Tax Name", txtTaxName},
            },
            ButtonRow(),
        });
    }

    void LoadList() override
    {
        fgList->Fill(ListCountries(), [](const Country& country) {
            return GridRow{.key = country.id,
                           .cells = {country.name, country.registrationName, country.taxName}};
        });
    }

private:
    enum { colName, colRegistration, colTax };

    void ShowRow(int row) override
    {
        txtCountry->SetText(fgList->Value<QString>(row, colName));
        txtTaxRegistration->SetText(fgList->Value<QString>(row, colRegistration));
        txtTaxName->SetText(fgList->Value<QString>(row, colTax));
    }

    void ClearFields() override
    {
        for (TextBox* field : {txtCountry, txtTaxRegistration, txtTaxName})
            field->SetText({});
    }

    bool CheckFields(Command) override
    {
        return Require(txtCountry, "Please enter the name of the country.");
    }
    void InsertRecord() override { AddCountry(Entered()); }
    void UpdateRecord() override { UpdateCountry(Entered()); }
    void DeleteRecord() override { DeleteCountry(Chosen<CountryID>()); }

    Country Entered() const
    {
        return {Chosen<CountryID>(), txtCountry->Text(), txtTaxRegistration->Text(), txtTaxName->Text()};
    }

    TextBox* txtCountry = new TextBox(this, "txtCountry", {.maxLength = 100});
    TextBox* txtTaxRegistration = new TextBox(this, "txtTaxRegistration", {.chars = 20, .maxLength = 20});
    TextBox* txtTaxName = new TextBox(this, "txtTaxName", {.chars = 20, .maxLength = 20});
};

} // namespace

void frmCountries::ShowYourself()
{
    frmCountries().ShowModal();
}

frmCountries::frmCountries() : LookupWindow("frmCountries", "Countries", "&Close")
{
    Host(new CountryEditor(this));
}

} // namespace duzo::setup
