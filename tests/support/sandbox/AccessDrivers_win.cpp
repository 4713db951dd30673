#include "support/sandbox/AccessDrivers.h"

#include "platform/system/Files.h"

#include <stdexcept>

namespace duzo {
namespace {

// mdbtools' driver of each width: a program of the other width cannot load it.
const QByteArray kOnly32Bit = "[Microsoft Access Driver (*.mdb)]\n"
                              "Driver=/usr/lib/i386-linux-gnu/odbc/libmdbodbc.so\n";
const QByteArray kEngine64Bit = "[Microsoft Access Driver (*.mdb, *.accdb)]\n"
                                "Driver=/usr/lib/x86_64-linux-gnu/odbc/libmdbodbc.so\n";

} // namespace

MachineWithAccessDrivers::MachineWithAccessDrivers(AccessDrivers drivers)
{
    // The folder is the host's; Wine's drive Z: is the host's root.
    const QString folder = qEnvironmentVariable("ODBCSYSINI");
    if (!folder.startsWith(u'/'))
        throw std::logic_error("Only under Wine are the drivers the tests' own to give");
    mFile = "Z:" + folder + "/odbcinst.ini";
    mFormer = ReadFile(mFile);
    WriteFileSafely(mFile, drivers == AccessDrivers::Only32Bit     ? kOnly32Bit
                           : drivers == AccessDrivers::Engine64Bit ? kEngine64Bit
                                                                   : QByteArray());
}

MachineWithAccessDrivers::~MachineWithAccessDrivers()
{
    WriteFileSafely(mFile, mFormer);
}

} // namespace duzo
