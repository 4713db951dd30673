#include "Texts.h"

#include "platform/system/Clock.h"
#include "platform/values/Formats.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/TextBox.h"
#include "standin/StandInServer.h"

#include <QRegularExpression>

namespace duzo::restless {
namespace {

// clang-format off
const QStringList kWords{"Ng", "Kew", "Wattle Street", "Mowing", "Smith", "a", "CASH", "CHEQUE", "Default", "12"};

const QStringList kHostileTexts{
    "", " ", "  padded  ", "O'Brien", "\"quoted\"", "'; DROP TABLE Clients; --", "a|b|c", "{\\rtf1 }{", "}",
    "back\\", "(un(balanced", "one\ntwo\r\nthree\n", "\n", "tab\tstop", "Zoë Ångström-Müller", "日本語 😀",
    "שלום", "50%_", "%1 %2 %s %n", "R&D &&", "<b>bold</b> &amp; ]]>", "../../up", "/etc/x", "a:b*c?.mdb", "[x]=y;#",
    QString(10'000, u'W'), QString("long text ").repeated(1'000), QString("line\n").repeated(2'000),
};

const QStringList kHostileNumbers{
    "", "0", "-0", "-1", "-55.50", "0.005", "0.00001", ".", "-", "$", "1,000", "(12)", "1.2.3", "1e9", "NaN",
    "32768", "99999", "2147483647", "2147483648", "-2147483649", "9999999999.9999", "9999999999", "-9999999999",
    "999999999", "922337203685477", "9223372036854775807", "99999999999999999999999",
};

const QStringList kHostileDates{
    "", "0", "31/02/2025", "29/02/2024", "1/1/1", "1/1/100", "30/12/1899", "31/12/2099", "31/12/9999", "1/1/1900",
    "1/1/10000", "12/3", "2025-03-04", "-1/-1/-1",
};
// clang-format on

QString Mostly(Dice& dice, const QString& fitting, const QStringList& hostile)
{
    if (!dice.FeelsHostile())
        return fitting;
    return dice.OneOrTheFavourite(dice.Percent(85)   ? hostile
                                  : dice.Percent(50) ? kHostileTexts
                                                     : kHostileNumbers);
}

QString AmountText(Dice& dice)
{
    return Mostly(dice, Money::FromCents(dice.Between(1, 20'000)).PlainText(), kHostileNumbers);
}

QString DateText(Dice& dice)
{
    const int reach = dice.OneOf(std::array{7, 40, 400});
    return Mostly(dice, FormatShortDate(Today().addDays(dice.Between(-reach, reach))), kHostileDates);
}

bool IsNamedLike(const QWidget& field, const QString& pattern)
{
    return field.objectName().contains(QRegularExpression(pattern));
}

} // namespace

QString AnyText(Dice& dice)
{
    return Mostly(dice, dice.OneOf(kWords), kHostileTexts);
}

QString WholeNumberText(Dice& dice)
{
    return Mostly(dice, QString::number(dice.Between(1, 60)), kHostileNumbers);
}

QString TextFor(const QWidget& field, Dice& dice)
{
    if (dynamic_cast<const DatePicker*>(&field))
        return DateText(dice);
    if (dynamic_cast<const AmountBox*>(&field) || IsNamedLike(field, "Price|Amount|Percent"))
        return AmountText(dice);
    if (IsNamedLike(field, "Number|Days|Minutes|Time|Freq|Year|Code|Weeks|Sequence|Page"))
        return WholeNumberText(dice);
    if (IsNamedLike(field, "[Mm]ail"))
        return Mostly(dice, "kim@example.com", kHostileTexts);
    if (IsNamedLike(field, "Password"))
        return Mostly(dice, standin::StandInServer::kPassword, kHostileTexts);
    return AnyText(dice);
}

QString TextFor(const GridColumn& column, Dice& dice)
{
    if (column.kind == ColumnKind::Amount)
        return AmountText(dice);
    if (column.kind == ColumnKind::Date)
        return DateText(dice);
    return column.kind == ColumnKind::Number || column.digitsOnly ? WholeNumberText(dice) : AnyText(dice);
}

} // namespace duzo::restless
