#pragma once

#include "core/Keys.h"

#include <QString>

#include <vector>

namespace duzo::setup {

struct Country {
    CountryID id;
    QString name;
    QString registrationName; ///< the label of a business number there, such as "ABN:"
    QString taxName;
};

/// In order of name.
std::vector<Country> ListCountries();

void AddCountry(const Country& country);
/// Reads gTaxName anew, since the country may be the business's own.
void UpdateCountry(const Country& country);
void DeleteCountry(CountryID country);

} // namespace duzo::setup
