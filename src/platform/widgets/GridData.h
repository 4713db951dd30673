#pragma once

#include "platform/values/Dates.h"
#include "platform/values/Key.h"
#include "platform/values/Money.h"

#include <QColor>
#include <QMap>
#include <QString>

#include <concepts>
#include <optional>
#include <variant>
#include <vector>

namespace duzo {

/// The value of one cell: nothing, a text, a whole number or key, an amount, a date or a yes/no.
/// A null date, a key that names no row and an empty optional all make an empty cell.
class GridCell {
public:
    using Stored = std::variant<std::monostate, QString, qint64, Money, QDate, DateTime, bool>;

    GridCell() = default;
    GridCell(QString text) : mValue(std::move(text)) {}
    GridCell(std::nullopt_t) {}
    GridCell(const char* text) : mValue(QString::fromUtf8(text)) {}
    GridCell(Money amount) : mValue(amount) {}
    GridCell(QDate day) : mValue(day.isValid() ? Stored(day) : Stored()) {}
    GridCell(DateTime moment) : mValue(moment.IsNull() ? Stored() : Stored(moment)) {}
    GridCell(std::same_as<bool> auto yes) : mValue(yes) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) GridCell(T number) : mValue(static_cast<qint64>(number)) {}
    template <class Tag>
    GridCell(Key<Tag> key) : GridCell(key ? GridCell(key.Number()) : GridCell())
    {}
    template <class T>
    GridCell(const std::optional<T>& value) : GridCell(value ? GridCell(*value) : GridCell())
    {}

    /// The value as a T (any type that a cell is made from); nothing when the cell holds no such
    /// value. A day reads as its midnight, and a moment as its day.
    template <class T>
    std::optional<T> As() const;

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(mValue); }
    const Stored& Held() const { return mValue; }

    bool operator==(const GridCell&) const = default;

private:
    Stored mValue;
};

/// What a column holds. It settles the alignment, the editor and how typed text is read.
enum class ColumnKind {
    Text,   ///< any value; amounts in it stand to the right
    Number, ///< whole numbers; a typed fraction is rounded
    Amount, ///< Money
    Date,   ///< QDate, or DateTime, whose time of day shows unless it is midnight
    Tick,   ///< bool, drawn as a check box
    Pick,   ///< the value of one of the column's choices
};

/// An entry of a pick list: the cell holds the value and shows the text.
struct GridChoice {
    GridCell value;
    QString text;
};

/// A small button that every row of a column carries.
struct GridButton {
    QString name; ///< what Grid::ButtonClick reports, such as "cmdNext"
    QString caption;
    QString toolTip;
};

struct GridColumn {
    QString heading;
    ColumnKind kind = ColumnKind::Text;
    int width = 0; ///< a hint, in twips; without one the column fits its contents
    bool hidden = false;
    bool editable = false; ///< a Tick or Pick column needs this too, or it only shows
    bool stretch = false;  ///< takes spare room; when no column does, the last one shown takes it
    std::vector<GridChoice> choices;
    std::vector<GridButton> buttons; ///< drawn in place of the cells' values
    QString dateFormat;              ///< such as "dd MMM yyyy"; the short date when empty
    bool centred = false;
    bool digitsOnly = false; ///< the editor drops every other character that is typed, Backspace too
    bool whole = false;      ///< its texts are not cut short to fit the grid, which scrolls instead
};

struct GridRow {
    GridCell key;                  ///< never shown; names the record, whatever the order of the rows
    QColor colour;                 ///< the background; none when invalid
    std::vector<GridCell> cells;   ///< by column; missing ones at the end are empty
    QMap<int, QColor> cellColours; ///< by column; these hold over the row's colour
};

template <class T>
std::optional<T> GridCell::As() const
{
    if constexpr (std::same_as<T, QDate>) {
        if (const auto* moment = std::get_if<DateTime>(&mValue))
            return moment->day;
    } else if constexpr (std::same_as<T, DateTime>) {
        if (const auto* day = std::get_if<QDate>(&mValue))
            return DateTime{*day};
    }
    constexpr bool kHeldAsItself = std::same_as<T, QString> || std::same_as<T, Money> ||
                                   std::same_as<T, QDate> || std::same_as<T, DateTime> ||
                                   std::same_as<T, bool>;
    if (const auto* held = std::get_if<std::conditional_t<kHeldAsItself, T, qint64>>(&mValue))
        return static_cast<T>(*held);
    return std::nullopt;
}

} // namespace duzo
