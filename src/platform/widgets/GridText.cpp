#include "platform/widgets/GridText.h"

#include "platform/values/Formats.h"
#include "platform/values/Text.h"

#include <algorithm>

namespace duzo {
namespace {

struct TextOfValue {
    const QString& dateFormat;

    QString operator()(std::monostate) const { return {}; }
    QString operator()(const QString& text) const { return text; }
    QString operator()(qint64 number) const { return QString::number(number); }
    QString operator()(Money amount) const { return FormatCurrency(amount); }
    QString operator()(bool yes) const { return yes ? "Yes" : "No"; }
    QString operator()(QDate day) const
    {
        return dateFormat.isEmpty() ? FormatShortDate(day) : FormatDate(day, dateFormat);
    }
    QString operator()(const DateTime& moment) const
    {
        if (!dateFormat.isEmpty())
            return FormatDateTime(moment, dateFormat);
        if (moment == DateTime{moment.day})
            return FormatShortDate(moment.day);
        return FormatShortDate(moment.day) + ' ' + UserLocale().toString(moment.time, QLocale::ShortFormat);
    }
};

std::optional<GridCell> ReadNumber(const QString& text)
{
    const auto number = ParseCurrency(text);
    if (!number)
        return std::nullopt;
    return number->Share(1, Money::FromCents(100).Units()).Units();
}

/// Takes the digits off the front of the text, and gives them without leading zeros.
QStringView TakeNumber(QStringView& text)
{
    const auto end = std::ranges::find_if_not(text, [](QChar c) { return c.isDigit(); });
    const auto start = std::find_if(text.begin(), end, [](QChar c) { return c != u'0'; });
    text = QStringView(end, text.end());
    return {start, end};
}

bool TextPrecedes(QStringView left, QStringView right)
{
    while (!left.isEmpty() && !right.isEmpty()) {
        if (left.front().isDigit() && right.front().isDigit()) {
            const QStringView a = TakeNumber(left);
            const QStringView b = TakeNumber(right);
            if (a != b)
                return a.size() != b.size() ? a.size() < b.size() : a < b;
            continue;
        }
        const QChar a = left.front().toCaseFolded();
        const QChar b = right.front().toCaseFolded();
        if (a != b)
            return a < b;
        left = left.sliced(1);
        right = right.sliced(1);
    }
    return !right.isEmpty();
}

} // namespace

QString CellText(const GridColumn& column, const GridCell& cell)
{
    const auto choice = std::ranges::find(column.choices, cell, &GridChoice::value);
    if (choice != column.choices.end())
        return choice->text;
    return std::visit(TextOfValue{column.dateFormat}, cell.Held());
}

std::optional<GridCell> ReadCell(const GridColumn& column, const QString& text)
{
    if (column.kind == ColumnKind::Text)
        return text;
    if (column.kind == ColumnKind::Pick) {
        const auto choice = std::ranges::find(column.choices, text, &GridChoice::text);
        return choice != column.choices.end() ? std::optional(choice->value) : std::nullopt;
    }
    if (Trim(text).isEmpty())
        return GridCell();
    if (column.kind == ColumnKind::Number)
        return ReadNumber(text);
    if (const auto amount = ParseCurrency(text); amount && column.kind == ColumnKind::Amount)
        return GridCell(*amount);
    if (const QDate day = ParseDate(text); day.isValid() && column.kind == ColumnKind::Date)
        return day;
    return std::nullopt;
}

Qt::Alignment ColumnAlignment(const GridColumn& column)
{
    if (column.centred || column.kind == ColumnKind::Tick)
        return Qt::AlignHCenter;
    const bool numeric = column.kind == ColumnKind::Number || column.kind == ColumnKind::Amount;
    return numeric ? Qt::AlignRight : Qt::AlignLeft;
}

Qt::Alignment CellAlignment(const GridColumn& column, const GridCell& cell)
{
    return cell.As<Money>() ? Qt::AlignRight : ColumnAlignment(column);
}

bool CellPrecedes(const GridCell& left, const GridCell& right)
{
    const auto* leftText = std::get_if<QString>(&left.Held());
    const auto* rightText = std::get_if<QString>(&right.Held());
    if (leftText && rightText)
        return TextPrecedes(*leftText, *rightText);
    const auto leftMoment = left.As<DateTime>();
    const auto rightMoment = right.As<DateTime>();
    if (leftMoment && rightMoment)
        return *leftMoment < *rightMoment;
    return left.Held() < right.Held();
}

} // namespace duzo
