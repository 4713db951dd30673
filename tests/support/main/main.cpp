#include "support/sandbox/Sandbox.h"

#include <QApplication>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    duzo::PrepareHeadlessProcess();
    const QApplication application(argc, argv);
    const duzo::Sandbox forTestsWithoutOne;
    return RUN_ALL_TESTS();
}
