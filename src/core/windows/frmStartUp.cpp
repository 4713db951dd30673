#include "core/windows/frmStartUp.h"

#include "platform/widgets/Look.h"

#include <QScreen>

namespace duzo {

frmStartUp::frmStartUp() : QWidget(nullptr, Qt::SplashScreen)
{
    setObjectName("frmStartUp");
    setAttribute(Qt::WA_ShowWithoutActivating);
    const Column contents{
        new Label(this, "lblTitle", QApplication::applicationName(), LabelStyle::Title),
        new Label(this, "Label1", "Please wait...."),
        pb,
    };
    contents.FillInto(this, QMargins() + 2 * Look::kWindowMargin);
    setFixedSize(sizeHint().expandedTo({380, 0}));
    move(screen()->availableGeometry().center() - rect().center());
    show();
}

} // namespace duzo
