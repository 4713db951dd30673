#include "support/sandbox/Sandbox.h"

#include <QApplication>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    duzo::PrepareHeadlessProcess();
    const QApplication application(argc, argv);
    // Only an installed folder has the uninstaller beside the programs; anywhere else the journey would use
    // the folders and settings of whoever started it.
    if (!QFile::exists(QApplication::applicationDirPath() + "/Uninstall Kestro's Duzo.exe")) {
        std::fprintf(stderr, "This journey runs only from a folder that the installer made.\n");
        return EXIT_FAILURE;
    }
    return RUN_ALL_TESTS();
}
