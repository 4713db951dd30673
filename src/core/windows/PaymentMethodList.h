#pragma once

#include "platform/widgets/ComboBox.h"

namespace duzo {

/// How something was paid: one of the payment methods, in upper case.
class PaymentMethodList : public ComboBox {
public:
    PaymentMethodList(QWidget* parent, const QString& name);

    /// Lists the methods anew, with none selected.
    void Load();
    /// From now on this method is listed too, even when the table of methods has lost it.
    void KeepOnOffer(const QString& method);

    /// Selects the method with the longest matching beginning. When there is none, the stored text is shown
    /// as it is, so that it is saved back unchanged.
    void ShowStored(const QString& method);
    /// Opens the window in which methods are kept and picked, and takes over what was done there.
    void OpenPicker();

    bool IsCheque() const;

private:
    QString mKeptOnOffer;
    QString mStored;
};

} // namespace duzo
