#include "app/Program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    duzo::Program program;
    return program.Start(QApplication::arguments().mid(1)) ? QApplication::exec() : EXIT_FAILURE;
}
