#include "quotes/windows/ServiceRow.h"

#include "core/windows/TypedAmounts.h"

namespace duzo::quotes {
namespace {

QString CaptionOf(int row)
{
    return QString("Service #%1:").arg(row + 1);
}

} // namespace

ServiceRow::ServiceRow(QWidget* parent, int row, Button* button)
    : Panel(parent, NameOf("fraService", row)), mRow(row)
{
    constexpr int kRowOfTwoDigits = 87;
    SetContents(Row{lblService, cmbService, lblPrice, txtPrice, Gap, Grow(button)});
    lblService->setMinimumWidth(fontMetrics().horizontalAdvance(CaptionOf(kRowOfTwoDigits)));
    OnLostFocus(cmbService, &ServiceRow::SaveService);
    OnLostFocus(txtPrice, &ServiceRow::txtPrice_LostFocus);
}

void ServiceRow::Display(DiaryID appointment, const AppointmentLine& line, const ListItems& services)
{
    lblService->setText(line.id ? CaptionOf(mRow) : "Service");
    LoadComboItems(cmbService, services);
    SelectComboByItemData(cmbService, line.service);
    txtPrice->SetAmount(line.price);
    mDiaryID = appointment;
    mRecorded = {line.id, cmbService->CurrentKey<ServiceID>(), line.price};
}

AppointmentLine ServiceRow::Entered() const
{
    return {Line(), cmbService->CurrentKey<ServiceID>(), txtPrice->Amount()};
}

void ServiceRow::SaveService()
{
    AppointmentLine line = Entered();
    if (line == mRecorded)
        return;
    line.id = SaveAppointmentLine(mDiaryID, line);
    mRecorded = line;
}

void ServiceRow::txtPrice_LostFocus()
{
    ShowAsCurrency(txtPrice, Money());
    SaveService();
}

} // namespace duzo::quotes
