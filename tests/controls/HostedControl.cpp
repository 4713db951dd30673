#include "HostedControl.h"

#include "controls/component/ComponentRegistry.h"
#include "controls/component/ControlFactory.h"
#include "platform/system/Folders.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace duzo::controls {

HostedControl::HostedControl()
{
    for (const char* library : {"cellview.ocx", "cellwright.ocx", "droplist.ocx"})
        RegisterComponent(InstallFolder() + "/" + library);
    window.resize(500, 260);
    mElsewhere.move(0, 220);
}

void HostedControl::Host(const char* progID)
{
    control = FactoryOf(progID).Create(&window);
    control->setGeometry(0, 0, 480, 200);
    OnEveryEvent(control, [this](const ControlEvent& event) { mEvents << event.ToText(); });
    mElsewhere.setFocus();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

QStringList HostedControl::TakeEvents()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mEvents.removeAll("RowColChange()");
    mEvents.removeAll("SelChange()");
    return std::exchange(mEvents, {});
}

void HostedControl::Click(QWidget* widget, Qt::KeyboardModifiers held)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, held,
                      widget->mapTo(&window, QPoint(10, widget->height() / 2)));
}

void HostedControl::Type(const QString& text)
{
    for (const QChar letter : text)
        QTest::keyClick(window.windowHandle(), letter.toLatin1());
}

void HostedControl::Press(Qt::Key key, Qt::KeyboardModifiers held)
{
    QTest::keyClick(window.windowHandle(), key, held);
}

void HostedControl::Pick(QWidget* droplist, int row)
{
    ASSERT_NE(droplist, nullptr);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      droplist->mapTo(&window, QPoint(droplist->width() - 6, droplist->height() / 2)));
    const auto* box = droplist->findChild<QComboBox*>();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible());
    const QPoint item = list->visualRect(box->model()->index(row, box->modelColumn())).center();
    QTest::mouseMove(list->viewport(), item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
    ASSERT_FALSE(list->isVisible());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void HostedGrid::HostGrid(const char* progID, std::initializer_list<const char*> flags)
{
    Host(progID);
    for (const char* flag : flags)
        Let(control, flag, true);
    Call(control, "DeclareColumns", QVariantList{"One", 1500, "Two", 1500, "Three", 1500});
}

void HostedGrid::LoadRows(const QString& letters)
{
    Call(control, "LoadTextArray", QVariantList{QVariant(letters.split("", Qt::SkipEmptyParts))});
}

QString HostedGrid::Letters() const
{
    const bool isCellwright = control->metaObject()->indexOfProperty("rows") >= 0;
    QString letters;
    for (int row = 1; row < Get(control, isCellwright ? "rows" : "Rows").toInt(); ++row)
        letters += Text(row, 0).leftJustified(1, u'_');
    return letters;
}

QWidget* HostedGrid::EditorAt(int line, int col) const
{
    const QWidget* cells = control->findChild<QAbstractScrollArea*>("grdGrid")->viewport();
    QWidget* editor = control->childAt(Spot(line, col));
    while (editor && editor->parentWidget() != cells)
        editor = editor->parentWidget();
    return editor;
}

void HostedGrid::ClickCell(int line, int col)
{
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, Spot(line, col));
}

void HostedGrid::StartDrag(int fromLine, int toLine)
{
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, Spot(fromLine));
    QTest::mouseMove(window.windowHandle(), Spot(fromLine) + QPoint(0, 2));
    QTest::mouseMove(window.windowHandle(), Spot(toLine));
}

void HostedGrid::Release(int line)
{
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, Spot(line));
}

void HostedGrid::TurnWheelDown(QPoint place)
{
    QWidget* target = window.childAt(place);
    QWheelEvent turn(target->mapFrom(&window, place), window.mapToGlobal(place), {}, {0, -120}, Qt::NoButton,
                     {}, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&turn); // only then is it passed up to the parents
    qApp->notify(target, &turn);
}

} // namespace duzo::controls
