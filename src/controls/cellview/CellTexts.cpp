#include "controls/cellview/CellTexts.h"

#include "controls/component/Dispatch.h"
#include "controls/grid/Editors.h"
#include "platform/values/Formats.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace duzo::controls {
namespace {

constexpr auto kTicked = "X";
constexpr auto kNoSelection = "-1";

QTime ParseTime(const QString& text)
{
    for (const char* pattern : {"H:mm:ss", "H:mm", "h:mm:ss AP", "h:mm AP"}) {
        if (const QTime time = QTime::fromString(text.toUpper(), pattern); time.isValid())
            return time;
    }
    return {};
}

/// A date, which a time may follow. Null for any other text.
DateTime ParseMoment(const QString& text)
{
    static const QRegularExpression withTime(R"(^(.+?)[ T](\d\d?:\d\d.*)$)");
    const auto parts = withTime.match(text.trimmed());
    const QString dayText = parts.hasMatch() ? parts.captured(1) : text.trimmed();
    const QTime time = parts.hasMatch() ? ParseTime(parts.captured(2)) : QTime(0, 0);
    if (!time.isValid())
        return {};
    const QDate yearFirst = QDate::fromString(dayText, "yyyy/MM/dd");
    return {yearFirst.isValid() ? yearFirst : ParseDate(dayText), time};
}

/// The picker has no time of day, so the cell keeps the one it had.
QString DateText(QDate day, const QString& formerText)
{
    const DateTime former = ParseMoment(formerText);
    const bool hasTime = day.isValid() && !former.IsNull() && former.time != QTime(0, 0);
    return FormatShortDate(day) + (hasTime ? former.time.toString(" HH:mm:ss") : QString());
}

QString KeyOf(QWidget* combo, int row)
{
    return Call(combo, "List", row, 0).toString();
}

void SelectComboItem(QWidget* combo, const QString& key)
{
    const int rows = Get(combo, "ListCount").toInt();
    int row = 0;
    while (row < rows && KeyOf(combo, row) != key)
        ++row;
    Let(combo, "ListIndex", row < rows ? row : -1);
}

} // namespace

void ShowCellText(TileGridControls kind, QWidget* control, const QString& text)
{
    switch (kind) {
    case tgcButton:
        return static_cast<QPushButton*>(control)->setText(text);
    case tgcComboBox:
        return SelectComboItem(control, text);
    case tgcCheckbox:
        return static_cast<QCheckBox*>(control)->setChecked(text == kTicked);
    case tgcDatePicker:
        return static_cast<DateEditor*>(control)->SetDate(ParseMoment(text).day);
    case tgcPictureBox:
        return static_cast<PictureBox*>(control)->setPixmap(QPixmap(text));
    case tgcTextBox:
        return ShowText(control, text);
    }
}

QString CellTextOf(TileGridControls kind, QWidget* control, const QString& formerText)
{
    switch (kind) {
    case tgcComboBox: {
        const int row = Get(control, "ListIndex").toInt();
        return row < 0 ? kNoSelection : KeyOf(control, row);
    }
    case tgcCheckbox:
        return static_cast<QCheckBox*>(control)->isChecked() ? kTicked : "";
    case tgcDatePicker:
        return DateText(static_cast<DateEditor*>(control)->Date(), formerText);
    default:
        return ValueOf(kind, control);
    }
}

QString ValueOf(TileGridControls kind, const QWidget* control)
{
    switch (kind) {
    case tgcComboBox:
        return Get(control, "ListIndex").toString();
    case tgcDatePicker:
        return static_cast<const DateEditor*>(control)->Date().toString(Qt::ISODate);
    case tgcTextBox:
        return static_cast<const QLineEdit*>(control)->text();
    default:
        return {};
    }
}

QString WithFullDate(const QString& text)
{
    const DateTime moment = ParseMoment(text);
    return moment.IsNull() ? text : moment.day.toString("yyyy/MM/dd") + moment.time.toString(" HH:mm:ss");
}

void CopyComboList(QWidget* source, QWidget* target)
{
    const int rows = Get(source, "ListCount").toInt();
    const int columns = Get(source, "ColumnCount").toInt();
    Let(target, "ColumnCount", columns);
    Let(target, "ColumnWidths", Get(source, "ColumnWidths"));
    for (int row = 0; row < rows; ++row) {
        Call(target, "AddItem", KeyOf(source, row));
        for (int column = 1; column < columns; ++column)
            Call(target, "SetList", row, column, Call(source, "List", row, column));
    }
}

} // namespace duzo::controls
