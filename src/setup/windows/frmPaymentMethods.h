#pragma once

#include "setup/windows/LookupEditor.h"

namespace duzo::setup {

/// The ways in which money is paid; a double click picks one.
class frmPaymentMethods : public LookupWindow {
public:
    /// Gives the method picked, or else the one given; either in upper case.
    static QString ShowYourself(const QString& current);

private:
    explicit frmPaymentMethods(const QString& current);

    QString SelectedPaymentMethod;
};

} // namespace duzo::setup
