#include "utilities/enroller/windows/frmEnroller.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    duzo::ApplyLook();
    duzo::utilities::frmEnroller window;
    window.ShowModal();
}
