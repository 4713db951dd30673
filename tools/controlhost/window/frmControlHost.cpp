#include "controlhost/window/frmControlHost.h"

#include "controlhost/window/Samples.h"
#include "controls/component/ComponentRegistry.h"
#include "controls/component/ControlFactory.h"
#include "controls/component/Dispatch.h"
#include "controls/component/ProgIDs.h"
#include "platform/values/Failure.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>

namespace duzo::controls {
namespace {

QWidget* Framed(const QString& title, QWidget* contents)
{
    auto* frame = new QGroupBox(title);
    (new QVBoxLayout(frame))->addWidget(contents);
    return frame;
}

} // namespace

frmControlHost::frmControlHost() : lstEvents(new QListWidget)
{
    setObjectName("frmControlHost");
    setWindowTitle("Kestro's Duzo controls");
    lstEvents->setObjectName("lstEvents");

    auto* grids = new QVBoxLayout;
    grids->addWidget(Hosted(kCellwrightProgID, FillCellwright));
    grids->addWidget(Hosted(kCellviewProgID, [this](QWidget* grid) {
        FillCellview(grid, mPictures.path());
        grid->installEventFilter(this);
    }));
    auto* side = new QVBoxLayout;
    side->addWidget(Hosted(kDroplistProgID, FillServiceList));
    side->addWidget(Framed("Events", lstEvents), 1);

    auto* whole = new QHBoxLayout(this);
    whole->addLayout(grids, 5);
    whole->addLayout(side, 2);
    resize(1040, 560);
}

bool frmControlHost::eventFilter(QObject* cellview, QEvent* event)
{
    // Cellview leaves it to its host to ask for a layout when its size changes.
    if (event->type() == QEvent::Resize)
        Call(cellview, "FinishedAddIteming");
    return false;
}

QWidget* frmControlHost::Hosted(const char* progID, const std::function<void(QWidget*)>& fill)
{
    try {
        std::unique_ptr<QWidget> control(FactoryOf(progID).Create(nullptr));
        control->setObjectName(QString(progID).section(u'.', 1));
        fill(control.get());
        OnEveryEvent(control.get(), [list = QPointer(lstEvents)](const ControlEvent& event) {
            if (const QString line = event.ToText(); list && !line.startsWith("MouseMove")) {
                list->addItem(line);
                list->scrollToBottom();
            }
        });
        return Framed(progID, control.release());
    } catch (const Failure& failure) {
        auto* reason =
            new QLabel(failure.Description() + "\nRegister it with Enroller or RegisterComponent.");
        reason->setWordWrap(true);
        return Framed(progID, reason);
    }
}

} // namespace duzo::controls
