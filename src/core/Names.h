#pragma once

#include <QString>

// Clients' names and addresses.

namespace duzo {

enum class NameFormat { FirstnameSurname, SurnameFirstname };

/// The user's choice of how a display name is made up.
NameFormat BillingNameFormat();
void SaveBillingNameFormat(NameFormat format);

/// "Ann Lee" or "Lee, Ann". Never empty, for a client is saved even when it has no name at all.
QString DisplayNameOf(const QString& firstName, const QString& surname);

struct StreetAddress {
    QString number;
    QString street;

    bool operator==(const StreetAddress&) const = default;
};

/// Cuts an address line at the first blank after its last digit: "Unit 2/14a" and "High St".
StreetAddress SplitAddress(const QString& line);

struct Locality {
    QString suburb;
    QString postCode;

    bool operator==(const Locality&) const = default;
};

/// Cuts an address's second line before its first digit: "Box Hill" and "3128".
Locality SplitLocality(const QString& line);

/// The three lines to which an invoice is made out, whichever of them are blank.
QString NameAndAddress(const QString& name, const StreetAddress& address, const Locality& locality);

} // namespace duzo
