#include "app/Program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    duzo::Program program;
    switch (program.Start(QApplication::arguments().mid(1))) {
    case duzo::Started::Running:
        return QApplication::exec();
    case duzo::Started::Elsewhere:
        return EXIT_SUCCESS;
    case duzo::Started::Not:
        break;
    }
    return EXIT_FAILURE;
}
