#include "platform/widgets/MonthList.h"

#include "platform/system/Clock.h"
#include "platform/values/Formats.h"

namespace duzo {

MonthList::MonthList(QWidget* parent, const QString& name, int yearsBack, DatePicker* from, DatePicker* to)
    : ComboBox(parent, name, {.chars = 16})
{
    const QDate today = Today();
    for (QDate first(today.year() - yearsBack, 1, 1); first.year() <= today.year() + 1;
         first = first.addMonths(1))
        AddItem({FormatDate(first, "MMMM yyyy"), first.toJulianDay()});

    Click.Connect([this, from, to] {
        if (const auto index = ListIndex()) {
            const DateRange month = MonthOf(QDate::fromJulianDay(Items()[*index].data));
            from->SetDate(month.from);
            to->SetDate(month.to);
        }
    });
    SelectThisMonth();
}

void MonthList::SelectThisMonth()
{
    Select(std::nullopt); // so that the dates are set even when it was selected already
    SelectComboByItemData(this, MonthOf(Today()).from.toJulianDay());
}

} // namespace duzo
