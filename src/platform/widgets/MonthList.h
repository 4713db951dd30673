#pragma once

#include "platform/widgets/ComboBox.h"
#include "platform/widgets/DatePicker.h"

namespace duzo {

/// The months from some years back to the end of next year. Choosing one sets two date pickers to its first
/// and last day; it starts on this month.
class MonthList : public ComboBox {
public:
    MonthList(QWidget* parent, const QString& name, int yearsBack, DatePicker* from, DatePicker* to);

    void SelectThisMonth();
};

} // namespace duzo
