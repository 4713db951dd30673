#include "utilities/shrinker/windows/frmShrinkMendTool.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    duzo::ApplyLook();
    duzo::utilities::frmShrinkMendTool window;
    window.ShowModal();
}
