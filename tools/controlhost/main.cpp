// controlhost: shows the three controls, for trying them by hand. They must be registered first.

#include "controlhost/window/frmControlHost.h"
#include "platform/widgets/Look.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    duzo::ApplyLook();
    duzo::controls::frmControlHost window;
    window.show();
    return QApplication::exec();
}
