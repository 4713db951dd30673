#pragma once

#include "diary/modSchedule.h"
#include "platform/values/ListItem.h"
#include "platform/widgets/Grid.h"

namespace duzo::diary {

/// The diary's list. It saves what is done in the list itself: a status or an employee picked in a cell,
/// and a row dragged to another place.
class ScheduleGrid : public Grid {
public:
    ScheduleGrid(QWidget* parent, const QString& name);

    void SetEmployees(const ListItems& employees);

    /// The current entry stays current if it is still listed; otherwise the row in its place, or the first.
    void Show(Schedule schedule);
    const Schedule& Shown() const { return mSchedule; }

private:
    void SaveEdit(int row, int column);

    Schedule mSchedule;
};

/// The names of the buttons that each row carries while gUseButtonsInDiary is on.
inline constexpr auto cmdDonePaid = "cmdDonePaid";
inline constexpr auto cmdDoneUnPaid = "cmdDoneUnPaid";
inline constexpr auto cmdCancelled = "cmdCancelled";
inline constexpr auto cmdNext = "cmdNext";

} // namespace duzo::diary
