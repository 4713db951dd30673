#include "support/sandbox/Links.h"

#include "platform/system/Paths.h"
#include "support/sandbox/HostPrograms.h"
#include "support/sandbox/WhichSystem.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <windows.h>

#include <winioctl.h>

#include <cstring>
#include <vector>

namespace duzo {
namespace {

/// The system's reparse data of a junction ("mount point"), which the compiler's headers keep to drivers.
struct JunctionData {
    DWORD tag;
    WORD dataLength;
    WORD reserved;
    WORD targetOffset;
    WORD targetLength;
    WORD shownOffset;
    WORD shownLength;
    wchar_t names[1]; ///< the target as the system names it, then as it is shown, each ending in a zero
};

/// False when the system or its file system makes no junctions.
bool MakeJunction(const QString& folder, const QString& link)
{
    const std::wstring shown = QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath()).toStdWString();
    const std::wstring target = L"\\??\\" + shown;
    const auto targetBytes = static_cast<WORD>(target.size() * sizeof(wchar_t));
    const auto shownBytes = static_cast<WORD>(shown.size() * sizeof(wchar_t));
    std::vector<BYTE> buffer(sizeof(JunctionData) + targetBytes + shownBytes + 2 * sizeof(wchar_t));
    auto* data = reinterpret_cast<JunctionData*>(buffer.data());
    data->tag = IO_REPARSE_TAG_MOUNT_POINT;
    data->targetLength = targetBytes;
    data->shownOffset = targetBytes + sizeof(wchar_t);
    data->shownLength = shownBytes;
    std::memcpy(data->names, target.c_str(), targetBytes + sizeof(wchar_t));
    std::memcpy(reinterpret_cast<BYTE*>(data->names) + data->shownOffset, shown.c_str(),
                shownBytes + sizeof(wchar_t));
    data->dataLength = static_cast<WORD>(4 * sizeof(WORD) + data->shownOffset + shownBytes + sizeof(wchar_t));

    const std::wstring name = QDir::toNativeSeparators(link).toStdWString();
    if (!CreateDirectoryW(name.c_str(), nullptr))
        return false;
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    DWORD returned = 0;
    const bool made = handle != INVALID_HANDLE_VALUE &&
                      DeviceIoControl(handle, FSCTL_SET_REPARSE_POINT, data, data->dataLength + 8, nullptr, 0,
                                      &returned, nullptr);
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    if (!made)
        RemoveDirectoryW(name.c_str());
    return made;
}

} // namespace

FileLink::FileLink(const QString& file, const QString& link) : mFile(file), mLink(link)
{
    if (UnderWine()) {
        const ProgramResult made =
            RunHostProgram("ln", {"-s", QFileInfo(file).absoluteFilePath(), link}, std::chrono::seconds(30));
        mIsMade = made.exitCode == 0;
        EXPECT_TRUE(mIsMade) << made.errors.toStdString();
        return;
    }
    mIsMade = CreateSymbolicLinkW(
        QDir::toNativeSeparators(link).toStdWString().c_str(),
        QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()).toStdWString().c_str(),
        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
}

FileLink::~FileLink()
{
    if (UnderWine())
        RunHostProgram("rm", {"-f", mLink}, std::chrono::seconds(30));
    else
        DeleteFileW(QDir::toNativeSeparators(mLink).toStdWString().c_str());
}

bool FileLink::LeadsToItsFile() const
{
    if (!UnderWine()) {
        const QFileInfo link(mLink);
        return link.isSymLink() && link.symLinkTarget() == QFileInfo(mFile).absoluteFilePath();
    }
    const ProgramResult shown = RunHostProgram("readlink", {mLink}, std::chrono::seconds(30));
    return shown.exitCode == 0 &&
           QString::fromUtf8(shown.output).trimmed() == PathOnWineHost(QFileInfo(mFile).absoluteFilePath());
}

FolderLink::FolderLink(const QString& folder, const QString& link) : mLink(link)
{
    if (MakeJunction(folder, link))
        return;
    const ProgramResult made =
        RunHostProgram("ln", {"-s", QFileInfo(folder).absoluteFilePath(), link}, std::chrono::seconds(30));
    mMadeByTheHost = made.exitCode == 0;
    EXPECT_TRUE(mMadeByTheHost) << made.errors.toStdString();
    EXPECT_TRUE(QFileInfo(link).isDir()) << link.toStdString();
}

FolderLink::~FolderLink()
{
    // Only the junction goes, not the folder that it leads to.
    if (mMadeByTheHost)
        RunHostProgram("rm", {mLink}, std::chrono::seconds(30));
    else
        RemoveDirectoryW(QDir::toNativeSeparators(mLink).toStdWString().c_str());
}

} // namespace duzo
