#pragma once

#include "core/Keys.h"
#include "platform/values/Dates.h"
#include "platform/values/ListItem.h"
#include "platform/values/Money.h"

// One payment received: reading, saving and deleting it.

namespace duzo::billing {

struct Payment {
    PaymentID id; ///< none until it is saved
    ClientID payer;
    Money amount;
    Money tax; ///< as entered; it need not agree with the amount
    bool taxExempt = false;
    DateTime received;
    QString method;
    QString chequeNumber;
    QString bank;
    QString branch;
    QString accountName;
    QString notes;
};

std::optional<Payment> FindPayment(PaymentID payment);
ClientID PayerOf(PaymentID payment);

/// The payer's latest payment of an amount other than 0.
std::optional<Payment> LastPaymentOf(ClientID payer);

/// The clients that can make a payment, and `also` whatever its status.
ListItems PayerChoices(ClientID also = {});

/// Adjustments and credit vouchers may be 0 or negative; any other payment must bring money in.
bool IsAcceptableAmount(Money amount, const QString& method);

/// What a save does besides writing the payment.
struct PaymentEffects {
    DiaryID paysJob;                ///< linked to the payment and made done, whatever it was
    bool marksInvoicesPaid = false; ///< the invoices of all its jobs, whatever their amounts
};

/// Writes the payment, gives its ledger lines its notes and date, and recomputes every balance that it
/// touches.
PaymentID SavePayment(const Payment& payment, const PaymentEffects& effects = {});

/// Takes its ledger lines with it and recomputes the payer's balance. Its jobs keep their status, and
/// invoices that were marked paid stay so.
void DeletePayment(PaymentID payment);

} // namespace duzo::billing
