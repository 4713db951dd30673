// bench [WORD...]: see Bench.h.

#include "Bench.h"
#include "support/sandbox/ToolMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    duzo::PrepareHeadlessProcess();
    const QApplication application(argc, argv);
    const duzo::Sandbox forBenchmarksWithoutOne;
    const int failed = duzo::RunToolItems(QApplication::arguments().mid(1));
    return duzo::bench::gMissedALimit ? 1 : failed;
}
