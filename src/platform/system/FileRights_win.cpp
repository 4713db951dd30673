#include "platform/system/FileRights.h"

#include <QDir>

#include <windows.h>

#include <vector>

namespace duzo {

struct FileRightsOfTheSystem {
    /// A descriptor of the system's own form; empty when it could not be made.
    std::vector<BYTE> descriptor;
};

namespace {

/// The security identifier of the user for whom this program runs; empty when it cannot be told.
std::vector<BYTE> CurrentUser()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> information(size);
    const bool told = size > 0 && GetTokenInformation(token, TokenUser, information.data(), size, &size);
    CloseHandle(token);
    if (!told)
        return {};
    const PSID user = reinterpret_cast<const TOKEN_USER*>(information.data())->User.Sid;
    std::vector<BYTE> copy(GetLengthSid(user));
    return CopySid(static_cast<DWORD>(copy.size()), copy.data(), user) ? copy : std::vector<BYTE>();
}

/// A descriptor of the system's own form, that takes none of the folder's rights; empty when it cannot be
/// made.
std::vector<BYTE> ProtectedDescriptor(ACL* list)
{
    SECURITY_DESCRIPTOR made;
    DWORD size = 0;
    if (!InitializeSecurityDescriptor(&made, SECURITY_DESCRIPTOR_REVISION) ||
        !SetSecurityDescriptorDacl(&made, TRUE, list, FALSE) ||
        !SetSecurityDescriptorControl(&made, SE_DACL_PROTECTED, SE_DACL_PROTECTED))
        return {};
    MakeSelfRelativeSD(&made, nullptr, &size);
    std::vector<BYTE> descriptor(size);
    return size > 0 && MakeSelfRelativeSD(&made, descriptor.data(), &size) ? descriptor : std::vector<BYTE>();
}

/// The list of the current user alone, with every right.
std::vector<BYTE> OwnerOnlyDescriptor()
{
    std::vector<BYTE> user = CurrentUser();
    if (user.empty())
        return {};
    const DWORD size = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + user.size();
    std::vector<BYTE> list(size);
    auto* entries = reinterpret_cast<ACL*>(list.data());
    if (!InitializeAcl(entries, size, ACL_REVISION) ||
        !AddAccessAllowedAce(entries, ACL_REVISION, FILE_ALL_ACCESS, user.data()))
        return {};
    return ProtectedDescriptor(entries);
}

/// The file's descriptor, with its access list alone; empty when it cannot be read.
std::vector<BYTE> DescriptorOf(const QString& path)
{
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    DWORD size = 0;
    GetFileSecurityW(name.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    std::vector<BYTE> descriptor(size);
    return size > 0 &&
                   GetFileSecurityW(name.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), size, &size)
               ? descriptor
               : std::vector<BYTE>();
}

/// Private: no right for anybody but the current user and the system itself, and none of it inherited from
/// the folder, whose rights may change. Asked of the entries rather than of the list's mark against
/// inheritance, which Wine does not keep.
bool IsOwnerOnly(const ACL* list, const std::vector<BYTE>& user)
{
    BYTE system[SECURITY_MAX_SID_SIZE];
    DWORD systemSize = sizeof system;
    if (!list || user.empty() || !CreateWellKnownSid(WinLocalSystemSid, nullptr, system, &systemSize))
        return false;
    for (DWORD index = 0; index < list->AceCount; ++index) {
        void* entry = nullptr;
        if (!GetAce(const_cast<ACL*>(list), index, &entry))
            return false;
        const auto* header = static_cast<const ACE_HEADER*>(entry);
        if (header->AceFlags & INHERITED_ACE)
            return false;
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue;
        const PSID grantee = &static_cast<ACCESS_ALLOWED_ACE*>(entry)->SidStart;
        if (!EqualSid(grantee, const_cast<BYTE*>(user.data())) && !EqualSid(grantee, system))
            return false;
    }
    return true;
}

/// The entries of the list's own, not those that come from the folder, followed by every right for the
/// current user when none of them grants it every right: a copy is theirs to change, to put in place and to
/// remove, as on Unix, even of a source that they may only read. Empty when it has none of its own.
std::vector<BYTE> OwnEntriesOf(const ACL* list, const std::vector<BYTE>& user)
{
    std::vector<BYTE> entries;
    bool grantsTheUser = false;
    for (DWORD index = 0; list && index < list->AceCount; ++index) {
        void* entry = nullptr;
        if (!GetAce(const_cast<ACL*>(list), index, &entry))
            return {};
        const auto* header = static_cast<const ACE_HEADER*>(entry);
        if (header->AceFlags & INHERITED_ACE)
            continue;
        const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
        grantsTheUser =
            grantsTheUser ||
            (header->AceType == ACCESS_ALLOWED_ACE_TYPE && !user.empty() &&
             ((allowed->Mask & FILE_ALL_ACCESS) == FILE_ALL_ACCESS || (allowed->Mask & GENERIC_ALL)) &&
             EqualSid(const_cast<DWORD*>(&allowed->SidStart), const_cast<BYTE*>(user.data())));
        const auto* bytes = static_cast<const BYTE*>(entry);
        entries.insert(entries.end(), bytes, bytes + header->AceSize);
    }
    if (entries.empty())
        return {};
    const DWORD userEntrySize = sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + user.size();
    const DWORD size = sizeof(ACL) + entries.size() + (grantsTheUser ? 0 : userEntrySize);
    std::vector<BYTE> own(size);
    auto* ownList = reinterpret_cast<ACL*>(own.data());
    if (!InitializeAcl(ownList, size, list->AclRevision) ||
        !AddAce(ownList, list->AclRevision, MAXDWORD, entries.data(), static_cast<DWORD>(entries.size())))
        return {};
    if (!grantsTheUser && (user.empty() || !AddAccessAllowedAce(ownList, ACL_REVISION, FILE_ALL_ACCESS,
                                                                const_cast<BYTE*>(user.data()))))
        return {};
    return own;
}

QString LastError()
{
    return qt_error_string(static_cast<int>(GetLastError()));
}

} // namespace

Readers Readers::OwnerOnly()
{
    return {std::make_shared<const FileRightsOfTheSystem>(OwnerOnlyDescriptor()), true};
}

Readers ReadersOfFile(const QString& path)
{
    std::vector<BYTE> descriptor = DescriptorOf(path);
    BOOL isPresent = FALSE;
    BOOL isDefaulted = FALSE;
    ACL* list = nullptr;
    if (descriptor.empty() ||
        !GetSecurityDescriptorDacl(descriptor.data(), &isPresent, &list, &isDefaulted) || !isPresent || !list)
        return Readers::AsUsual();

    const std::vector<BYTE> user = CurrentUser();
    const bool isOwnerOnly = IsOwnerOnly(list, user);
    std::vector<BYTE> own = OwnEntriesOf(list, user);
    if (own.empty())
        return {nullptr, isOwnerOnly};
    return {std::make_shared<const FileRightsOfTheSystem>(
                ProtectedDescriptor(reinterpret_cast<ACL*>(own.data()))),
            isOwnerOnly};
}

QString OpenNewFile(QFile& file, const Readers& readers)
{
    const auto mode = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
    if (!readers.mRights)
        return file.open(mode) ? QString() : file.errorString();

    // Made with its rights, so that at no moment can anybody else open it. Others of this program, such as
    // the database engine, may write into it while it is open here.
    const std::vector<BYTE>& descriptor = readers.mRights->descriptor;
    if (descriptor.empty())
        return "its access rights could not be set: " + LastError();
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), const_cast<BYTE*>(descriptor.data()), FALSE};
    const std::wstring path = QDir::toNativeSeparators(file.fileName()).toStdWString();
    const HANDLE handle =
        CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    &attributes, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return LastError();
    // Opened again by its name, which a file opened from a handle would not keep, and which is needed to put
    // it in place; its rights already keep everybody else out.
    CloseHandle(handle);
    if (file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return {};
    const QString refused = file.errorString();
    QFile::remove(file.fileName());
    return refused;
}

bool OthersHaveRights(const QString& path)
{
    // A private file's list grants the current user alone, whatever right it is.
    return !ReadersOfFile(path).IsOwnerOnly();
}

bool KeepToOwner(const QString& path)
{
    // The descriptor itself is marked against inheritance. SetNamedSecurityInfoW would merge the folder's
    // rights into the list all the same under Wine, and still report success.
    std::vector<BYTE> descriptor = OwnerOnlyDescriptor();
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    return !descriptor.empty() &&
           SetFileSecurityW(name.c_str(), DACL_SECURITY_INFORMATION, descriptor.data());
}

} // namespace duzo
