#pragma once

#include "core/Keys.h"
#include "platform/widgets/Widgets.h"

namespace duzo::diary {

/// Sets a client's done jobs beside its payments, to find and mend an amount owing that is wrong.
class frmDuzoAndPaymentChecker : public Form {
public:
    frmDuzoAndPaymentChecker();

    /// One that is open already keeps its lists.
    static void ShowYourself();

private:
    void DefineColumns();
    void LayOut();
    /// Leaves the jobs and payments as they are, whichever client is current afterwards.
    void LoadClientsIntoGrid();
    void LoadDuzoAndPayments();

    void grdClients_RowColChange();
    void cmdViewClient_Click();
    void cmdRecalculateAmountOwing_Click();
    void cmdEditJob_Click();
    void cmdDeleteJob_Click();
    void cmdViewPayment_Click();
    void cmdDeletePayment_Click();

    bool mLoadingClients = false;
    int mSelectedClientRow = 0;
    ClientID mShownClient; ///< whose jobs and payments are listed

    TextBox* txtClient = new TextBox(this, "txtClient", {.readOnly = true});
    Button* cmdViewClient = new Button(this, "cmdViewClient", "View selected client");
    Button* cmdRefreshList = new Button(this, "cmdRefreshList", "Refresh list");
    Button* cmdRecalculateAmountOwing =
        new Button(this, "cmdRecalculateAmountOwing", "Re-calculate Amount Owing");
    Grid* grdClients = new Grid(this, "grdClients");

    Tabs* SSTab1 = new Tabs(this, "SSTab1");
    Grid* grdPastDuzo = new Grid(this, "grdPastDuzo");
    Button* cmdEditJob = new Button(this, "cmdEditJob", "View Job");
    Button* cmdDeleteJob = new Button(this, "cmdDeleteJob", "Delete Job");
    Grid* grdPayments = new Grid(this, "grdPayments");
    Grid* grdPayments2 = new Grid(this, "grdPayments2");
    Button* cmdViewPayment = new Button(this, "cmdViewPayment", "View &Payment");
    Button* cmdDeletePayment = new Button(this, "cmdDeletePayment", "Delete Payment");

    TotalBox* txtTotalJobAmount = new TotalBox(this, "txtTotalJobAmount");
    CountBox* txtTotalJobCount = new CountBox(this, "txtTotalJobCount");
    TotalBox* txtPaymentAmount = new TotalBox(this, "txtPaymentAmount");
    CountBox* txtTotalPaymentCount = new CountBox(this, "txtTotalPaymentCount");
    Frame* fraCorrectAmountOwing = new Frame(this, "fraCorrectAmountOwing", "Correct amount owing should be");
    TotalBox* txtCorrectAmountOwing = new TotalBox(this, "txtCorrectAmountOwing");
    Button* cmdClose = new Button(this, "cmdClose", "&Cancel");
};

} // namespace duzo::diary
