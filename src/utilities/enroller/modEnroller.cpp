#include "utilities/enroller/modEnroller.h"

#include "platform/system/Folders.h"
#include "platform/system/Paths.h"
#include "platform/system/Programs.h"
#include "platform/values/Failure.h"
#include "platform/values/Text.h"
#include "utilities/registercomponent/ExitCodes.h"

#include <QDir>

namespace duzo::utilities {
namespace {

ExitCode RunRegistration(const QStringList& arguments)
{
    constexpr std::chrono::seconds limit(30);
    return static_cast<ExitCode>(
        RunProgram(InstallFolder() + "/" + ProgramFileName("RegisterComponent"), arguments, limit).exitCode);
}

QString ReasonFor(ExitCode code)
{
    switch (code) {
    case ExitCode::NotAComponent:
        return "It is not a component of Kestro's Duzo.";
    case ExitCode::RegistryNotWritten:
        return "The list of registered components cannot be written.";
    default:
        return QString("The registration ended with code %1.").arg(static_cast<int>(code));
    }
}

} // namespace

QStringList KnownComponents()
{
    // clang-format off
    return {
        "asycfilt.dll", "comcat.dll", "comdlg32.ocx", "craxdrt.dll", "crpaig80.dll",
        "crviewer.dll", "crxf_pdf.dll", "crxf_rtf.dll", "exportmodeller.dll", "cellwright.ocx",
        "fm20.dll", "mfc42.dll", "msado25.tlb", "mscomct2.ocx", "mscomctl.ocx",
        "msflxgrd.ocx", "msinet.ocx", "msmapi32.ocx", "msstdfmt.dll", "libQt6Core.so.6",
        "msvcirt.dll", "msvcp60.dll", "msvcrt.dll", "oleaut32.dll", "olepro32.dll",
        "p2sodbc.dll", "pg32conv.dll", "RICHED32.DLL", "RICHTX32.OCX", "sscsdk80.dll",
        "cellview.ocx", "stdole2.tlb", "tabctl32.ocx", "u2dapp.dll", "u2ddisk.dll",
        "u2dmapi.dll", "u2fcr.dll", "u2fdif.dll", "u2frdef.dll", "u2frec.dll",
        "u2fwks.dll", "u2fwordw.dll", "u2fxls.dll", "vsflex8.ocx", "vsprint8.ocx",
        "vsrpt8.ocx",
    };
    // clang-format on
}

bool FileNameMatches(const QString& fileName, const QString& wanted, bool byExtension)
{
    return SameText(Trim(byExtension ? fileName.section(u'.', -1) : fileName), Trim(wanted));
}

bool SearchFolder(const QString& folder, const SearchWatcher& watcher)
{
    const QDir directory(folder);
    for (const QString& name : directory.entryList(QDir::Files | QDir::Hidden)) {
        watcher.onFile(directory.filePath(name));
        if (!watcher.goOn())
            return false;
    }
    const auto realFolders = QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    for (const QString& name : directory.entryList(realFolders)) {
        if (!watcher.goOn() || !SearchFolder(directory.filePath(name), watcher))
            return false;
    }
    return true;
}

bool FileExists(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && !file.isHidden();
}

void RegisterAgain(const QString& path)
{
    // Whatever stops the first step stops the second too, so only that one's result matters.
    RunRegistration({path, "/u", "/s"});
    if (const ExitCode code = RunRegistration({path, "/s"}); code != ExitCode::Done)
        throw Failure(QString("%1 could not be registered.\n\n%2").arg(ShownPath(path), ReasonFor(code)));
}

} // namespace duzo::utilities
