#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::clients {

/// Makes up the name to bill from the first name and the surname, in the order that the user prefers.
class BillingNameButton : public Button {
public:
    BillingNameButton(QWidget* parent, const TextBox* firstName, const TextBox* surname,
                      TextBox* billingName);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace duzo::clients
