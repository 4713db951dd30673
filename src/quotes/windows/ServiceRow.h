#pragma once

#include "platform/widgets/Widgets.h"
#include "quotes/modAppointments.h"

namespace duzo::quotes {

/// One service line of an appointment, written when one of its boxes is left after a change.
/// The controls' names end in the row's number, counted from 0: "txtPrice_2".
class ServiceRow : public Panel {
public:
    /// The button stands at the end of the row.
    ServiceRow(QWidget* parent, int row, Button* button);

    void Display(DiaryID appointment, const AppointmentLine& line, const ListItems& services);
    DiaryServiceID Line() const { return mRecorded.id; }

    static QString NameOf(const QString& control, int row) { return control + "_" + QString::number(row); }

private:
    AppointmentLine Entered() const;
    void SaveService();
    void txtPrice_LostFocus();

    const int mRow;
    DiaryID mDiaryID;
    AppointmentLine mRecorded; ///< what the boxes held when the line was last loaded or written

    Label* lblService = new Label(this, NameOf("lblService", mRow));
    ComboBox* cmbService = new ComboBox(this, NameOf("cmbService", mRow), {.chars = 16});
    Label* lblPrice = new Label(this, NameOf("lblPrice", mRow), "Price:");
    AmountBox* txtPrice = new AmountBox(this, NameOf("txtPrice", mRow));
};

} // namespace duzo::quotes
