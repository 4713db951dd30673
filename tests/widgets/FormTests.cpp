#include "platform/values/Failure.h"
#include "platform/widgets/Workspace.h"
#include "support/driver/Driver.h"

#include <QClipboard>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

namespace duzo {
namespace {

using testing::ElementsAre;

class frmTrial : public Form {
public:
    frmTrial() : Form("frmTrial", "Trial")
    {
        SetContents(Column{
            Fields{{"&Name", txtName, "Price", txtPrice}, {"Suburb", cmbSuburb, "Day", dtDay}},
            fraNotes->With(txtNotes),
            Row{chkPaid, Stretch, cmdSave, cmdClose},
        });
        SetDefaultButton(cmdSave);
        SetCancelButton(cmdClose);
        cmdClose->CausesValidation = false;
        LoadComboItems(cmbSuburb, {{"Kew", 1}, {"Kew East", 2}, {"Box Hill", 3}});

        OnValidate(txtPrice, [this] { return txtPrice->Amount().has_value(); });
        OnLostFocus(txtPrice, [this] { log.push_back("left"); });
        OnClick(cmbSuburb, [this] { log.push_back(cmbSuburb->Text()); });
        OnClick(cmdSave, [this] { log.push_back("saved"); });
        OnClick(cmdClose, &Form::Close);
    }

    TextBox* txtName = new TextBox(this, "txtName", {.maxLength = 5});
    AmountBox* txtPrice = new AmountBox(this, "txtPrice");
    ComboBox* cmbSuburb = new ComboBox(this, "cmbSuburb", {.typing = Typing::Complete});
    DatePicker* dtDay = new DatePicker(this, "dtDay");
    Frame* fraNotes = new Frame(this, "fraNotes");
    MemoBox* txtNotes = new MemoBox(this, "txtNotes");
    CheckBox* chkPaid = new CheckBox(this, "chkPaid", "&Paid");
    Button* cmdSave = new Button(this, "cmdSave", "&Save");
    Button* cmdClose = new Button(this, "cmdClose", "&Close");
    std::vector<QString> log;
};

class Forms : public WindowTest {
protected:
    Forms()
    {
        main.menuBar()->addAction("&Setup", [] { ADD_FAILURE() << "The menu took the window's access key"; });
        main.setCentralWidget(new Workspace(&main));
        main.resize(900, 600);
        main.show();
        Do([this] { form.ShowOrBringToFront(); });
    }
    ~Forms() override { driver.Unwind(); }

    void ClickWithMouse(QWidget* control, QTest::MouseAction action = QTest::MouseClick)
    {
        Do([=] {
            QTest::mouseEvent(action, control->window()->windowHandle(), Qt::LeftButton, {},
                              control->mapTo(control->window(), QPoint(8, control->height() / 2)));
        });
    }

    QMainWindow main;
    frmTrial& form = Instance<frmTrial>();
    Window window{&form};
};

TEST_F(Forms, PastedLinesBecomeOneInABoxOfOneLine)
{
    QApplication::clipboard()->setText("a\r\nb");
    for (const char* field : {"txtName", "cmbSuburb"})
        window.Type(field, "").Press(Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(form.txtName->Text(), "a b");
    EXPECT_EQ(form.cmbSuburb->Text(), "a b");
}

TEST_F(Forms, AFieldsCheckRefusesTheMouseTheKeysAndTheButton)
{
    const auto tryToLeave = [this] {
        window.Press(Qt::Key_Tab);
        window.Press(Qt::Key_Return);
        window.Press(Qt::Key_S, Qt::AltModifier);
        ClickWithMouse(form.chkPaid);
        ClickWithMouse(form.cmdSave);
    };
    window.Type("txtPrice", "-x-");
    tryToLeave();
    ClickWithMouse(form.txtName, QTest::MouseDClick);
    EXPECT_EQ(window.Text("txtPrice"), "-");
    EXPECT_EQ(QApplication::focusWidget(), form.txtPrice);
    EXPECT_FALSE(window.IsTicked("chkPaid"));
    EXPECT_THAT(form.log, ElementsAre());

    window.Type("txtPrice", "5");
    tryToLeave();
    EXPECT_TRUE(window.IsTicked("chkPaid"));
    EXPECT_THAT(form.log, ElementsAre("left", "saved", "saved", "saved"));

    window.Type("txtPrice", "");
    window.Press(Qt::Key_Escape);
    EXPECT_FALSE(window.IsOpen());
    EXPECT_TRUE(LoadedWindows<frmTrial>().empty());
}

TEST_F(Forms, TabFollowsTheLayoutAndStaysInTheWindow)
{
    form.txtPrice->SetAmount(1_dollars);
    form.dtDay->setEnabled(false);
    std::vector<QString> stops;
    for (int step = 0; step < 8; ++step) {
        stops.push_back(QApplication::focusWidget()->objectName());
        window.Press(Qt::Key_Tab);
    }
    EXPECT_THAT(stops, ElementsAre("txtName", "txtPrice", "cmbSuburb", "txtNotes", "chkPaid", "cmdSave",
                                   "cmdClose", "txtName"));
    window.Press(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(window.Focused(), "txtName");
}

TEST_F(Forms, WhatIsLoadedComesBackWholeAndOnlyAChangeLeavesAMark)
{
    const QString notes = "No\u00a0break\nand more";
    form.txtName->SetText("Longer than five");
    form.txtNotes->SetText(notes);
    form.txtPrice->SetAmount(4.5455_dollars);
    EXPECT_TRUE(FormDataChanged(&form));
    EXPECT_EQ(window.Text("txtName"), "Longer than five");
    EXPECT_EQ(form.txtNotes->Text(), notes);
    EXPECT_EQ(form.txtPrice->Amount(), 4.5455_dollars);

    ClearFormDataChanged(&form);
    form.txtNotes->SetText(notes);
    form.dtDay->SetDate(Day("2025-03-12"));
    form.cmbSuburb->Select(std::nullopt);
    EXPECT_FALSE(FormDataChanged(&form));
}

TEST_F(Forms, AFailureInAHandlerStopsTheCommandThatSetTheValue)
{
    form.txtName->Change.Connect([] { throw Failure("Broken", 5); });
    form.chkPaid->Click.Connect([this] {
        form.txtName->SetText("Ng");
        form.log.push_back("went on");
    });
    window.Click("chkPaid");
    EXPECT_EQ(ReadError(), "frmTrial.chkPaid_Change: Error: 5 - Broken");
    EXPECT_THAT(form.log, ElementsAre());
}

TEST_F(Forms, AnEditableListCompletesAndCanHoldATextOfItsOwn)
{
    EXPECT_EQ(form.cmbSuburb->ListIndex(), std::nullopt);
    window.Type("cmbSuburb", "kew e");
    EXPECT_THAT(form.log, ElementsAre("Kew", "Kew East"));
    window.Press(Qt::Key_Backspace);
    EXPECT_EQ(window.Text("cmbSuburb"), "Kew E");

    window.Enter("cmbSuburb", "Boronia");
    EXPECT_EQ(form.cmbSuburb->currentText(), "Boronia");
    EXPECT_EQ(form.cmbSuburb->ListIndex(), std::nullopt);
    EXPECT_EQ(AutoCompleteCombo(form.cmbSuburb, "Boronia", true), "Box Hill");
    EXPECT_EQ(form.cmbSuburb->ListIndex(), 2);
}

TEST_F(Forms, LeavingAListChoosesTheItemOfATypedTextButNotOfALoadedOne)
{
    form.cmbSuburb->SetText("Kew");
    Do([this] { SetFocus(form.cmbSuburb); });
    window.Press(Qt::Key_Tab).Press(Qt::Key_Backtab).Press(Qt::Key_Return);
    EXPECT_THAT(form.log, ElementsAre("saved"));

    window.Type("cmbSuburb", "Kewx").Press(Qt::Key_Backspace).Press(Qt::Key_Tab);
    EXPECT_EQ(form.cmbSuburb->ListIndex(), 0);
}

TEST_F(Forms, AValueLoadedIntoTheFocusedFieldIsTypedOver)
{
    const auto typeKeys = [](const char* keys) {
        Do([=] { QTest::keyClicks(QApplication::focusWidget(), keys); });
    };
    form.txtName->SetText("Ng");
    typeKeys("Li");
    EXPECT_EQ(window.Text("txtName"), "Li");

    Do([this] { SetFocus(form.cmbSuburb); });
    form.cmbSuburb->Select(0);
    typeKeys("b");
    EXPECT_EQ(window.Text("cmbSuburb"), "Box Hill");
}

TEST_F(Forms, ASecondTabOpensWithItsFirstFieldSelected)
{
    frmTrial& second = Load<frmTrial>();
    second.txtName->setEnabled(false);
    second.txtPrice->setEnabled(false);
    second.cmbSuburb->Select(0);
    Do([&] { second.ShowOrBringToFront(); });
    EXPECT_EQ(second.cmbSuburb->lineEdit()->selectedText(), "Kew");
}

TEST_F(Forms, APlainListShowsATextWithNoItemAsItShowsAnItem)
{
    ComboBox list(nullptr, "cmbSuburb");
    LoadComboItems(&list, QStringList{"Kew"});
    list.SetText("Kew");
    EXPECT_EQ(list.ListIndex(), std::nullopt);
    const QImage withoutItem = list.grab().toImage();
    list.Select(0);
    EXPECT_TRUE(list.grab().toImage() == withoutItem);
}

TEST_F(Forms, AListLimitedToItsItemsTakesNoStrayLetterInTheMiddle)
{
    ComboBox list(nullptr, "cmbStatus", {.typing = Typing::LimitToList});
    LoadComboItems(&list, QStringList{"Active", "Cancelled"});
    list.Select(0);
    QTest::keyClicks(&list, "cz");
    EXPECT_EQ(list.Text(), "Cancelled");
    EXPECT_EQ(list.ListIndex(), 1);
}

TEST_F(Forms, TheKeysStillWorkAfterTheFocusedFrameIsDisabled)
{
    window.Type("txtNotes", "Gate");
    Do([this] { form.fraNotes->setEnabled(false); });
    window.Press(Qt::Key_Escape);
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(Forms, CtrlF4ClosesTheTabEvenFromADatePicker)
{
    Do([this] { SetFocus(form.dtDay); });
    window.Press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(Forms, ATypedDateCountsBeforeTheButtonOrIsRefused)
{
    window.Type("dtDay", "31/2/25");
    window.Click("cmdSave");
    EXPECT_EQ(ReadMessage(), "Please enter a valid date, such as 12/03/2025.");
    EXPECT_THAT(form.log, ElementsAre());

    window.Type("dtDay", "1/4/25");
    window.Click("cmdSave");
    EXPECT_EQ(form.dtDay->Date(), Day("2025-04-01"));
    EXPECT_THAT(form.log, ElementsAre("saved"));
}

TEST_F(Forms, AWindowOpenedFromAModalOneStandsOverItAndBecomesATabAfterwards)
{
    frmTrial* modal = nullptr;
    Do([&modal] {
        frmTrial local;
        modal = &local;
        local.ShowModal();
    });
    Do([&] {
        form.ShowOrBringToFront();
        EXPECT_TRUE(form.isWindow() && form.isModal());
        modal->Close();
    });
    EXPECT_THAT(Form::Open(), ElementsAre(&form));
    EXPECT_EQ(form.window(), &main);
}

} // namespace
} // namespace duzo
