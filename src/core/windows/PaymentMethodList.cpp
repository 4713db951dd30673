#include "core/windows/PaymentMethodList.h"

#include "core/Choices.h"
#include "core/windows/Navigator.h"
#include "platform/values/Text.h"

namespace duzo {

PaymentMethodList::PaymentMethodList(QWidget* parent, const QString& name)
    : ComboBox(parent, name, {.typing = Typing::LimitToList})
{}

void PaymentMethodList::Load()
{
    ListItems methods = PaymentMethodChoices();
    if (!mKeptOnOffer.isEmpty() && std::ranges::count(methods, mKeptOnOffer, &ListItem::text) == 0)
        methods.push_back({mKeptOnOffer});
    SetItems(std::move(methods));
}

void PaymentMethodList::KeepOnOffer(const QString& method)
{
    mKeptOnOffer = method.toUpper();
    Load();
}

void PaymentMethodList::ShowStored(const QString& method)
{
    mStored = method;
    if (!SelectText(method) && AutoCompleteCombo(this, method, true).isEmpty())
        SetText(method);
}

void PaymentMethodList::OpenPicker()
{
    const QString unlisted = !ListIndex() && Text() == mStored ? mStored : QString();
    const QString picked = Navigate().PickPaymentMethod(ListIndex() ? Text() : QString());
    Load();
    if (picked.isEmpty())
        ShowStored(unlisted);
    else if (!SelectText(picked))
        AutoCompleteCombo(this, picked, true);
}

bool PaymentMethodList::IsCheque() const
{
    return SameText(Text(), PaymentMethod::Cheque);
}

} // namespace duzo
