#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::setup {

/// The people to whom jobs are given.
class frmEmployees : public Form {
public:
    static void ShowYourself();

private:
    frmEmployees();

    void LoadEmployees();
    void lstEmployees_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();

    Grid* lstEmployees = new Grid(this, "lstEmployees", {{.heading = "Employees"}});
    TextBox* txtNewPerson = new TextBox(this, "txtNewPerson");
    Button* cmdAdd = new Button(this, "cmdAdd", "Add as new");
    Button* cmdRemove = new Button(this, "cmdRemove", "Remove");
    Button* cmdClose = new Button(this, "cmdClose", "&Cancel");
};

} // namespace duzo::setup
