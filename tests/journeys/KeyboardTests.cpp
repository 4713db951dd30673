// A working day done with the keys alone: the diary, a job done, paid and invoiced, the client who
// paid, the invoice list and the way out.

#include "core/Balances.h"
#include "support/harness/Harness.h"

#include <QApplication>
#include <QTest>

namespace duzo::journeys {
namespace {

class Keyboard : public ProgramTest {
protected:
    Keyboard()
    {
        SetClock({Day("2025-03-04")});
        job = AddJob(client, "2025-03-04", 55_dollars);
    }

    /// Presses a key where the focus is, or in the menu or list that has popped up.
    static Window Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        return Do([=] {
            QWidget* target = QApplication::activePopupWidget();
            if (!target)
                target = QApplication::focusWidget();
            if (!target)
                target = QApplication::activeWindow();
            ASSERT_TRUE(target);
            QTest::keyClick(target, key, modifiers);
        });
    }

    /// Tabs on until the control has the focus; a person would see where it went.
    static void TabTo(const Window& window, const QString& control)
    {
        for (int step = 0; step < 40 && window.Focused() != control; ++step)
            window.Press(Qt::Key_Tab);
        ASSERT_EQ(window.Focused(), control);
    }

    ClientID client = AddClient("Ng");
    DiaryID job;
};

TEST_F(Keyboard, TheDayIsDoneAndPaidWithoutTheMouse)
{
    const Window diary = Key(Qt::Key_D, Qt::AltModifier);
    ASSERT_EQ(diary.Name(), "frmDiary");
    TabTo(diary, "grdSchedule");

    // Space offers the row's buttons; the first of them is Paid.
    Key(Qt::Key_Space);
    const Window options = Key(Qt::Key_Return);
    ASSERT_EQ(options.Name(), "dlgPaymentOptions");
    TabTo(options, "cmdCreateNewPayment");
    const Window payment = Key(Qt::Key_Space);
    ASSERT_EQ(payment.Name(), "frmPayments");
    EXPECT_EQ(payment.Text("txtAmount"), "$55.00");
    EXPECT_EQ(payment.Text("cmbPaymentMethod"), "CASH");
    EXPECT_EQ(Key(Qt::Key_S, Qt::AltModifier).Name(), "frmDiary");

    EXPECT_EQ(Stored("SELECT Status FROM Diary WHERE Diary_ID = ?", job).Text(), "JD");
    EXPECT_EQ(
        Stored("SELECT p.Amount FROM Payments p JOIN Diary d USING (Payment_ID) WHERE d.Diary_ID = ?", job)
            .Amount(),
        55_dollars);
    EXPECT_EQ(AmountOwing(client), 0_dollars);

    // The job's invoice, from the diary's command.
    TabTo(diary, "grdSchedule");
    TabTo(diary, "cmdCreateInvoice");
    const Window invoiceOptions = Key(Qt::Key_Space);
    ASSERT_EQ(invoiceOptions.Name(), "dlgInvoiceOptions");
    TabTo(invoiceOptions, "cmdCreateNewInvoice");
    const Window invoice = Key(Qt::Key_Space);
    ASSERT_EQ(invoice.Name(), "frmInvoice");
    EXPECT_EQ(Key(Qt::Key_S, Qt::AltModifier).Name(), "frmDiary");
    EXPECT_EQ(
        Stored("SELECT i.Total_Amount FROM Invoices i JOIN Diary d USING (Invoice_ID) WHERE d.Diary_ID = ?",
               job)
            .Amount(),
        55_dollars);

    // The client who paid, from the diary's own command, closed again with the keys.
    TabTo(diary, "grdSchedule");
    TabTo(diary, "cmdClientDetails");
    const Window details = Key(Qt::Key_Space);
    ASSERT_EQ(details.Name(), "frmClients");
    EXPECT_EQ(details.Text("txtCurrentlyOwing"), "$0.00");
    Key(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(details.IsOpen());

    // A menu opens on its first command, and the program is left by its access keys.
    Key(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(Key(Qt::Key_Return).Name(), "frmInvoicesList");
    Key(Qt::Key_I, Qt::AltModifier);
    AnswerNext(Yes);
    Key(Qt::Key_X);
    EXPECT_TRUE(HasEnded());
}

} // namespace
} // namespace duzo::journeys
