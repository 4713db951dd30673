#pragma once

#include <QByteArray>
#include <QString>

namespace duzo {

/// The Access drivers that a Windows computer may have.
enum class AccessDrivers {
    Only32Bit,   ///< the Jet driver, for 32-bit programs alone, as on a usual office PC
    Engine64Bit, ///< the Access Database Engine's, for 64-bit programs, as 64-bit Office brings
    /// that engine in a version that refuses every file, as those from 2013 on refuse Jet 3's files, beside
    /// the Jet driver
    RefusingEngine,
    RefusingEngineAlone, ///< that engine, without the Jet driver
    EngineAndJet,        ///< the Access Database Engine's driver beside the Jet driver
    None,                ///< none at all, as on a Windows without its 32-bit half
};

const char* Describe(AccessDrivers drivers);

/// The computer has these drivers, for as long as this lives, and then again the ones it had. Under Wine the
/// drivers are the host's mdbtools, and the refusing engine a host library of the tests' own, registered in
/// the ODBC folder that this program has to itself. Linux reads Jet files through mdbtools' programs, and has
/// no drivers to give.
class MachineWithAccessDrivers {
public:
    explicit MachineWithAccessDrivers(AccessDrivers drivers);
    ~MachineWithAccessDrivers();
    MachineWithAccessDrivers(const MachineWithAccessDrivers&) = delete;
    MachineWithAccessDrivers& operator=(const MachineWithAccessDrivers&) = delete;

private:
    QString mFile;
    QByteArray mFormer;
};

} // namespace duzo
