#include "controlhost/window/Samples.h"

#include "controls/component/Dispatch.h"
#include "platform/system/Clock.h"
#include "platform/values/Formats.h"

#include <QPixmap>
#include <QWidget>

namespace duzo::controls {
namespace {

enum Column { Number, Client, Service, Done, Visit, Round, Open };

const QStringList kClients{"Abbott", "Bianchi", "Chen",  "Dawson", "Evans", "Farouk",
                           "Grant",  "Haddad",  "Irwin", "Jones",  "Kaur",  "Lowe"};
const QStringList kCodes{"M", "E", "H", "G"};
const QStringList kServices{"Mowing", "Edging", "Hedge trimming", "Gutter cleaning"};

void DeclareColumns(QWidget* grid)
{
    for (const char* flag : {"AllowSequencing", "AllowAdd", "AllowDelete"})
        Let(grid, flag, true);
    Call(grid, "DeclareColumns",
         QVariantList{"No.", 600, "Client", 2100, "Service", 2400, "Done", 750, "Next visit", 1950, "Round",
                      900, "", 1200});
}

QPixmap RoundColour(int row)
{
    QPixmap swatch(36, 12);
    swatch.fill(QColor::fromHsv(row % 3 * 100 + 20, 150, 210));
    return swatch;
}

QDate VisitOf(int row)
{
    return Today().addDays(row);
}

void AddEditors(QWidget* grid, int row, const QString& client)
{
    Call(grid, "AddTextBox", int{Client}, row, client, "client");
    Call(grid, "AddComboBox", int{Service}, row, 2, QVariantList{kCodes, kServices}, QVariantList{0},
         "service");
    Call(grid, "AddCheckBox", int{Done}, row, client.isEmpty() ? 0 : row % 3, "done");
    Call(grid, "AddDatePicker", int{Visit}, row, VisitOf(row), "visit");
    Call(grid, "AddPictureBox", int{Round}, row, RoundColour(row), "round");
    Call(grid, "AddButton", int{Open}, row, "Open", "open");
}

} // namespace

void FillServiceList(QWidget* droplist)
{
    Call(droplist, "ReadProperties",
         QVariantMap{{"BorderStyle", 1}, {"ColumnCount", 2}, {"ColumnWidths", "; 1 cm"}});
    for (int row = 0; row < kServices.size(); ++row) {
        Call(droplist, "AddItem", kServices[row]);
        Call(droplist, "SetList", row, 1, kCodes[row]);
    }
    Let(droplist, "ListIndex", 0);
}

void FillCellwright(QWidget* grid)
{
    DeclareColumns(grid);
    for (int row = 1; row <= kClients.size(); ++row) {
        Call(grid, "AddItem", QString::number(row));
        AddEditors(grid, row, kClients[row - 1]);
        Let(qvariant_cast<QWidget*>(Call(grid, "ComboBox", int{Service}, row)), "ListIndex",
            row % kCodes.size());
    }
    const auto equipLastRow = [grid] { AddEditors(grid, Get(grid, "rows").toInt() - 1, {}); };
    equipLastRow();
    OnEvent(grid, "AddedNewRow", [=](const ControlEvent&) { equipLastRow(); });
}

void FillCellview(QWidget* grid, const QString& pictureFolder)
{
    QVariantList services;
    for (int row = 0; row < kServices.size(); ++row)
        services << kCodes[row] << kServices[row];

    DeclareColumns(grid);
    Call(grid, "AddTextBox", int{Client}, "client");
    Call(grid, "AddComboBox", int{Service}, "service", 2, services, QVariantList{0});
    Call(grid, "AddCheckBox", int{Done}, "done");
    Call(grid, "AddDatePicker", int{Visit}, "visit");
    Call(grid, "AddPictureBox", int{Round}, "round");
    Call(grid, "AddButton", int{Open}, "open");
    for (int row = 1; row <= kClients.size(); ++row) {
        const QString picture = QString("%1/%2.png").arg(pictureFolder).arg(row);
        RoundColour(row).save(picture);
        const QStringList cells{QString::number(row),
                                kClients[row - 1],
                                kCodes[row % kCodes.size()],
                                row % 3 == 1 ? "X" : "",
                                FormatShortDate(VisitOf(row)),
                                picture,
                                "Open"};
        Call(grid, "AddItem", cells.join(u'\t'));
    }
    Call(grid, "FinishedAddIteming");
}

} // namespace duzo::controls
