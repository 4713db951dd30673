#include "support/sandbox/AccessDrivers.h"

#include "platform/system/Files.h"
#include "platform/system/Paths.h"

#include <QCoreApplication>

#include <stdexcept>

namespace duzo {
namespace {

// mdbtools' driver of each width: a program of the other width cannot load it.
const QByteArray kOnly32Bit = "[Microsoft Access Driver (*.mdb)]\n"
                              "Driver=/usr/lib/i386-linux-gnu/odbc/libmdbodbc.so\n";
const QByteArray kEngine64Bit = "[Microsoft Access Driver (*.mdb, *.accdb)]\n"
                                "Driver=/usr/lib/x86_64-linux-gnu/odbc/libmdbodbc.so\n";

/// The engine that refuses every file, which is built beside the tests.
QByteArray RefusingEngine()
{
    const QString library = QCoreApplication::applicationDirPath() + "/libRefusingAccessEngine.so";
    if (!QFileInfo::exists(library))
        throw std::logic_error("The refusing Access driver is not built beside the tests");
    return "[Microsoft Access Driver (*.mdb, *.accdb)]\nDriver=" + PathOnWineHost(library).toUtf8() + '\n';
}

QByteArray Drivers(AccessDrivers drivers)
{
    switch (drivers) {
    case AccessDrivers::Only32Bit:
        return kOnly32Bit;
    case AccessDrivers::Engine64Bit:
        return kEngine64Bit;
    case AccessDrivers::RefusingEngine:
        return RefusingEngine() + kOnly32Bit;
    case AccessDrivers::RefusingEngineAlone:
        return RefusingEngine();
    case AccessDrivers::EngineAndJet:
        return kEngine64Bit + kOnly32Bit;
    case AccessDrivers::None:
        break;
    }
    return {};
}

} // namespace

MachineWithAccessDrivers::MachineWithAccessDrivers(AccessDrivers drivers)
{
    // The folder is the host's; Wine's drive Z: is the host's root.
    const QString folder = qEnvironmentVariable("ODBCSYSINI");
    if (!folder.startsWith(u'/'))
        throw std::logic_error("Only under Wine are the drivers the tests' own to give");
    mFile = "Z:" + folder + "/odbcinst.ini";
    mFormer = ReadFile(mFile);
    WriteFileSafely(mFile, Drivers(drivers));
}

MachineWithAccessDrivers::~MachineWithAccessDrivers()
{
    WriteFileSafely(mFile, mFormer);
}

} // namespace duzo
