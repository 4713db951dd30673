#pragma once

#include "core/Keys.h"
#include "platform/values/ListItem.h"

namespace duzo::setup {

/// The business as its letterhead shows it.
struct BusinessDetails {
    QString fseCode;
    QString companyName;
    QString firstName;
    QString surname;
    QString streetNumber;
    QString street;
    QString suburb;
    QString postCode;
    QString phone1;
    QString phone2;
    QString fax;
    QString email;
    QString provider;
    QString acn;
    QString abn;
    QString accountName;
    QString bsbAccountNumber;
    CountryID country;
    QString division;
};

BusinessDetails ReadBusinessDetails();

/// A division of a new name is added. Sets gFSECode, gDivisionName and gTaxName anew.
void SaveBusinessDetails(const BusinessDetails& details);

ListItems CountryChoices();
ListItems DivisionChoices();

} // namespace duzo::setup
