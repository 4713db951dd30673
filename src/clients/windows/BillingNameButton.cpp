#include "clients/windows/BillingNameButton.h"

#include "core/Names.h"

namespace duzo::clients {

BillingNameButton::BillingNameButton(QWidget* parent, const TextBox* firstName, const TextBox* surname,
                                     TextBox* billingName)
    : Button(parent, "cmdUpdateBillingName", "↓", "Update Billing name with Firstname + Surname format")
{
    setAccessibleName(toolTip());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Click.Connect([=] {
        billingName->SetText(DisplayNameOf(firstName->Text(), surname->Text()));
        SetFocus(billingName);
    });
}

QSize BillingNameButton::sizeHint() const
{
    const int side = Button::sizeHint().height();
    return {side, side};
}

} // namespace duzo::clients
