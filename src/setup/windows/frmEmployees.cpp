#include "setup/windows/frmEmployees.h"

#include "core/Choices.h"
#include "platform/values/Text.h"
#include "setup/modEmployees.h"

namespace duzo::setup {

void frmEmployees::ShowYourself()
{
    frmEmployees().ShowModal();
}

frmEmployees::frmEmployees() : Form("frmEmployees", "Employees")
{
    SetContents(Column{
        Hint("Please click to select..."),
        lstEmployees,
        Row{"Employee name", txtNewPerson, cmdAdd},
        Row{cmdRemove, Hint("Remove the selected person"), cmdClose},
    });
    SetPreferredSize(480, 400);

    OnClick(lstEmployees, &frmEmployees::lstEmployees_Click);
    On(lstEmployees->CurrentRowChanged, &frmEmployees::lstEmployees_Click);
    OnClick(cmdAdd, &frmEmployees::cmdAdd_Click);
    OnClick(cmdRemove, &frmEmployees::cmdRemove_Click);
    OnClick(cmdClose, &Form::Close);
    LoadEmployees();
}

void frmEmployees::LoadEmployees()
{
    lstEmployees->Fill(EmployeesAsAdded(), [](const ListItem& employee) {
        return GridRow{.key = employee.data, .cells = {employee.text}};
    });
    txtNewPerson->SetText({});
}

void frmEmployees::lstEmployees_Click()
{
    if (const auto row = lstEmployees->CurrentRow())
        txtNewPerson->SetText(lstEmployees->Value<QString>(*row, 0));
}

void frmEmployees::cmdAdd_Click()
{
    const QString name = Trim(txtNewPerson->Text());
    if (name.isEmpty())
        return Refuse("Please enter the name of the person!", txtNewPerson);
    AddEmployee(name);
    LoadEmployees();
    SetFocus(txtNewPerson);
}

void frmEmployees::cmdRemove_Click()
{
    const auto employee = lstEmployees->CurrentKey<EmployeeID>();
    if (!employee)
        return Refuse("Please select an employee to remove.", lstEmployees);
    if (lstEmployees->RowCount() == 1)
        return Refuse("You cannot remove the last employee on the list.");
    if (!Confirm(
            "Removing an employee can have serious effects, like orphan jobs or services. It is recommended "
            "that you leave employees in the system. Continue?"))
        return;
    if (ShowMessage({"Are you REALLY sure you want to remove this employee?", Icon::Question,
                     Buttons::OkCancel, kProgramTitle}) != Answer::Ok)
        return;
    RemoveEmployee(*employee);
    LoadEmployees();
}

} // namespace duzo::setup
