#include "core/Names.h"

#include "platform/system/Settings.h"
#include "platform/values/Text.h"

#include <QRegularExpression>

namespace duzo {
namespace {

constexpr auto kSection = "Display Format";
constexpr auto kKey = "Billing Name Format";

const QRegularExpression& Digit()
{
    static const QRegularExpression digit("[0-9]");
    return digit;
}

} // namespace

NameFormat BillingNameFormat()
{
    return GetSetting(kSection, kKey, "FS") == "FS" ? NameFormat::FirstnameSurname
                                                    : NameFormat::SurnameFirstname;
}

void SaveBillingNameFormat(NameFormat format)
{
    SaveSetting(kSection, kKey, format == NameFormat::FirstnameSurname ? "FS" : "SF");
}

QString DisplayNameOf(const QString& firstName, const QString& surname)
{
    return BillingNameFormat() == NameFormat::FirstnameSurname ? firstName + " " + surname
                                                               : surname + ", " + firstName;
}

StreetAddress SplitAddress(const QString& line)
{
    const auto lastDigit = line.lastIndexOf(Digit());
    if (lastDigit < 0)
        return {{}, Trim(line)};
    const auto blank = line.indexOf(u' ', lastDigit);
    return blank < 0 ? StreetAddress{Trim(line)}
                     : StreetAddress{Trim(line.left(blank)), Trim(line.mid(blank))};
}

Locality SplitLocality(const QString& line)
{
    const auto firstDigit = line.indexOf(Digit());
    return firstDigit < 0 ? Locality{Trim(line)}
                          : Locality{Trim(line.left(firstDigit)), Trim(line.mid(firstDigit))};
}

QString NameAndAddress(const QString& name, const StreetAddress& address, const Locality& locality)
{
    return QString("%1\n%2 %3\n%4 %5")
        .arg(name, address.number, address.street, locality.suburb, locality.postCode);
}

} // namespace duzo
