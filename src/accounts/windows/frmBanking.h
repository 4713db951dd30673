#pragma once

#include "accounts/modBankings.h"
#include "accounts/windows/DepositPage.h"

namespace duzo::accounts {

/// Prepares a deposit of the payments received, and corrects, reprints or deletes an earlier one.
class frmBanking : public Form {
public:
    /// No payment is listed until the user asks for the current ones, or for a banking's.
    static void ShowYourself();
    frmBanking();

private:
    void LayOut();
    /// Lists the accounts anew. A new banking starts with none and today's date. A loaded one keeps its own,
    /// or the next save would move it to today.
    void LoadAccountAndDate();
    void LoadBankingIntoGrid();
    /// Lists that banking's payments; with no key, those that await banking.
    void LoadPayments(BankingID banking);
    /// The banking in the list's current row. Without one, the refusal is shown.
    std::optional<Banking> RequireSelection(const QString& refusal) const;

    void cmdLoadCurrent_Click();
    void cmdLoad_Click();
    void cmdDelete_Click();
    void cmdPrint_Click();

    bool IsDepositValid();
    Deposit Entered() const;
    void cmdSave_Click();

    BankingID CurrentBanking_ID; ///< empty while a new banking is prepared
    std::vector<Banking> mBankings;

    Grid* grdBanking = new Grid(this, "grdBanking");
    Button* cmdLoad = new Button(this, "cmdLoad", "Load");
    Button* cmdDelete = new Button(this, "cmdDelete", "Delete");
    Button* cmdPrint = new Button(this, "cmdPrint", "Print");
    Button* cmdReload = new Button(this, "cmdReload", "Reload list");

    Button* cmdLoadCurrent = new Button(this, "cmdLoadCurrent", "Click to load current payments");
    Tabs* SSTab = new Tabs(this, "SSTab");
    DepositPage* tabCash = new DepositPage(this, DepositPage::Kind::Cash);
    DepositPage* tabCheques = new DepositPage(this, DepositPage::Kind::Cheques);
    DepositPage* tabCards = new DepositPage(this, DepositPage::Kind::Cards);

    ComboBox* cmbBankAccount = new ComboBox(this, "cmbBankAccount");
    DatePicker* dtDateBanked = new DatePicker(this, "dtDateBanked");
    Button* cmdSave = new Button(this, "cmdSave", "Save and print pay-in sheet");
    Button* cmdClose = new Button(this, "cmdClose", "&Cancel");
};

} // namespace duzo::accounts
