#include "setup/windows/frmPaymentMethods.h"

#include "platform/values/Text.h"
#include "setup/modLists.h"

namespace duzo::setup {
namespace {

class PaymentMethodEditor : public LookupEditor {
public:
    PaymentMethodEditor(QWidget* parent, const QString& current)
        : LookupEditor(parent, "fgPaymentMethod", {{.heading = "Payment method", .width = 2490}}),
          mCurrent(Trim(current))
    {
        SetContents(Column{
            Hint("The ff. methods of payment will be listed throughout the program:"),
            Hint("Double-click to select..."),
            fgList,
            Fields{{"Payment method", txtPaymentMethod}},
            ButtonRow(),
        });
        On(fgList->DblClick, [this] { Picked.Raise(NameAt(fgList->CurrentRow().value())); });
    }

    void LoadList() override
    {
        fgList->Fill(ListPaymentMethods(), [](const ListItem& method) {
            return GridRow{.key = method.data, .cells = {method.text}};
        });
        for (int row = 0; row < fgList->RowCount(); ++row) {
            if (Trim(NameAt(row)) == mCurrent)
                fgList->Select(row);
        }
    }

    std::vector<QWidget*> TabOrder(Button* close) const
    {
        return {close, cmdInsert, cmdDelete, cmdCancel, cmdUpdate, txtPaymentMethod, fgList};
    }

    Event<void(const QString& method)> Picked{this, "Picked"};

private:
    QString NameAt(int row) const { return fgList->Value<QString>(row, 0); }

    void ShowRow(int row) override { txtPaymentMethod->SetText(NameAt(row)); }
    void ClearFields() override { txtPaymentMethod->SetText({}); }

    bool CheckFields(Command) override
    {
        const bool named = !Trim(txtPaymentMethod->Text()).isEmpty();
        if (!named)
            Refuse("Please enter a value for the Payment Method.", txtPaymentMethod);
        return named;
    }

    void InsertRecord() override { AddPaymentMethod(txtPaymentMethod->Text()); }
    void UpdateRecord() override { RenamePaymentMethod(Chosen<PaymentMethodID>(), txtPaymentMethod->Text()); }
    void DeleteRecord() override { DeletePaymentMethod(Chosen<PaymentMethodID>()); }

    TextBox* txtPaymentMethod = new TextBox(this, "txtPaymentMethod", {.chars = 20, .maxLength = 12});
    QString mCurrent;
};

} // namespace

QString frmPaymentMethods::ShowYourself(const QString& current)
{
    frmPaymentMethods form(current);
    form.ShowModal();
    return form.SelectedPaymentMethod;
}

frmPaymentMethods::frmPaymentMethods(const QString& current)
    : LookupWindow("frmPaymentMethods", "Payment methods", "&Cancel"),
      SelectedPaymentMethod(current.toUpper())
{
    auto* editor = new PaymentMethodEditor(this, SelectedPaymentMethod);
    On(editor->Picked, [this](const QString& method) {
        SelectedPaymentMethod = method;
        Close();
    });
    Host(editor);
    SetPreferredSize(480, 520);
    SetTabOrder(editor->TabOrder(cmdClose));
}

} // namespace duzo::setup
