#pragma once

#include "core/Keys.h"
#include "platform/widgets/Widgets.h"

namespace duzo::billing {

/// Asks how a job is paid: by a new payment, or by one that its payer has made already.
class dlgPaymentOptions : public Form {
public:
    static void ShowYourself(ClientID payer, DiaryID job, Money price);

private:
    enum class Choice { Nothing, NewPayment, ExistingPayment };

    dlgPaymentOptions();

    static Choice Ask();
    void Choose(Choice choice);

    Choice mChoice = Choice::Nothing;
};

} // namespace duzo::billing
