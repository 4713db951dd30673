#include "platform/system/FileRights.h"

#include "platform/system/FileRights_win.h"

#include <QDir>

#include <algorithm>
#include <optional>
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

/// The file's descriptor, with its access list alone: none when nothing is there by that name, and empty when
/// it cannot be read.
std::optional<std::vector<BYTE>> DescriptorOf(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    DWORD size = 0;
    if (!GetFileSecurityW(name.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size) &&
        GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return std::nullopt;
        return std::vector<BYTE>();
    }
    std::vector<BYTE> descriptor(size);
    return size > 0 &&
                   GetFileSecurityW(name.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), size, &size)
               ? descriptor
               : std::vector<BYTE>();
}

/// The descriptor's access list; none where it has none, which lets everybody in, or where it cannot be read.
const ACL* ListOf(PSECURITY_DESCRIPTOR descriptor)
{
    BOOL isPresent = FALSE;
    BOOL isDefaulted = FALSE;
    ACL* list = nullptr;
    return descriptor && IsValidSecurityDescriptor(descriptor) &&
                   GetSecurityDescriptorDacl(descriptor, &isPresent, &list, &isDefaulted) && isPresent
               ? list
               : nullptr;
}

/// Whether the entry takes rights away rather than granting them.
bool Refuses(const ACE_HEADER& entry)
{
    return entry.AceType == ACCESS_DENIED_ACE_TYPE || entry.AceType == ACCESS_DENIED_OBJECT_ACE_TYPE ||
           entry.AceType == ACCESS_DENIED_CALLBACK_ACE_TYPE ||
           entry.AceType == ACCESS_DENIED_CALLBACK_OBJECT_ACE_TYPE;
}

/// Whether the entry grants the user every right to the file, by their own name.
bool GrantsEveryRight(const ACE_HEADER& entry, PSID user)
{
    if (entry.AceType != ACCESS_ALLOWED_ACE_TYPE)
        return false;
    const auto& allowed = reinterpret_cast<const ACCESS_ALLOWED_ACE&>(entry);
    return ((allowed.Mask & FILE_ALL_ACCESS) == FILE_ALL_ACCESS || (allowed.Mask & GENERIC_ALL)) &&
           EqualSid(const_cast<DWORD*>(&allowed.SidStart), user);
}

/// Whether any entry of the descriptor's list comes from the file's folder.
bool InheritsAnEntry(PSECURITY_DESCRIPTOR descriptor)
{
    const ACL* list = ListOf(descriptor);
    for (DWORD index = 0; list && index < list->AceCount; ++index) {
        void* entry = nullptr;
        if (!GetAce(const_cast<ACL*>(list), index, &entry) ||
            (static_cast<const ACE_HEADER*>(entry)->AceFlags & INHERITED_ACE))
            return true;
    }
    return false;
}

/// The list of the current user alone, with every right.
std::vector<BYTE> OwnerOnlyDescriptor()
{
    std::vector<BYTE> user = CurrentUser();
    return user.empty() ? std::vector<BYTE>() : DescriptorOfACopy(nullptr, user.data());
}

QString LastError()
{
    return qt_error_string(static_cast<int>(GetLastError()));
}

} // namespace

std::vector<BYTE> DescriptorOfACopy(PSECURITY_DESCRIPTOR source, PSID user)
{
    if (!user || !IsValidSid(user))
        return {};
    const ACL* list = ListOf(source);
    std::vector<BYTE> entries;
    bool grantsTheUser = false;
    bool refuses = false;
    for (DWORD index = 0; list && index < list->AceCount; ++index) {
        void* entry = nullptr;
        if (!GetAce(const_cast<ACL*>(list), index, &entry))
            return {};
        const auto& header = *static_cast<const ACE_HEADER*>(entry);
        // One that only passes rights on grants none to the file, and a file has nothing to pass them on to.
        if (header.AceFlags & INHERIT_ONLY_ACE)
            continue;
        grantsTheUser = grantsTheUser || (!refuses && GrantsEveryRight(header, user));
        refuses = refuses || Refuses(header);
        const auto* bytes = static_cast<const BYTE*>(entry);
        const size_t start = entries.size();
        entries.insert(entries.end(), bytes, bytes + header.AceSize);
        reinterpret_cast<ACE_HEADER*>(entries.data() + start)->AceFlags &= ~VALID_INHERIT_FLAGS;
    }
    const size_t userEntrySize =
        grantsTheUser ? 0 : sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + GetLengthSid(user);
    const size_t size = sizeof(ACL) + entries.size() + userEntrySize;
    if (size > MAXWORD)
        return {};
    const DWORD revision = list ? std::max<DWORD>(list->AclRevision, ACL_REVISION) : ACL_REVISION;
    std::vector<BYTE> made(size);
    auto* copy = reinterpret_cast<ACL*>(made.data());
    // The user's entry comes first, so that no entry of the source's can take a right back from them.
    if (!InitializeAcl(copy, static_cast<DWORD>(size), revision) ||
        (!grantsTheUser && !AddAccessAllowedAce(copy, ACL_REVISION, FILE_ALL_ACCESS, user)) ||
        (!entries.empty() &&
         !AddAce(copy, revision, MAXDWORD, entries.data(), static_cast<DWORD>(entries.size()))))
        return {};
    return ProtectedDescriptor(copy);
}

bool GrantsTheUserAlone(PSECURITY_DESCRIPTOR descriptor, PSID user)
{
    BYTE system[SECURITY_MAX_SID_SIZE];
    DWORD systemSize = sizeof system;
    const ACL* list = ListOf(descriptor);
    if (!list || !user || !CreateWellKnownSid(WinLocalSystemSid, nullptr, system, &systemSize))
        return false;
    for (DWORD index = 0; index < list->AceCount; ++index) {
        void* entry = nullptr;
        if (!GetAce(const_cast<ACL*>(list), index, &entry))
            return false;
        const auto& header = *static_cast<const ACE_HEADER*>(entry);
        if ((header.AceFlags & INHERIT_ONLY_ACE) || Refuses(header))
            continue;
        // Any other kind may grant somebody something, on conditions that are not told here.
        if (header.AceType != ACCESS_ALLOWED_ACE_TYPE)
            return false;
        const PSID grantee = &static_cast<ACCESS_ALLOWED_ACE*>(entry)->SidStart;
        if (!EqualSid(grantee, user) && !EqualSid(grantee, system))
            return false;
    }
    return true;
}

Readers Readers::OwnerOnly()
{
    return {std::make_shared<const FileRightsOfTheSystem>(OwnerOnlyDescriptor()), true};
}

Readers ReadersOfFile(const QString& path)
{
    std::optional<std::vector<BYTE>> descriptor = DescriptorOf(path);
    if (!descriptor)
        return Readers::AsUsual();
    std::vector<BYTE> user = CurrentUser();
    if (descriptor->empty() || user.empty())
        return Readers::OwnerOnly();
    std::vector<BYTE> copy = DescriptorOfACopy(descriptor->data(), user.data());
    // A list that cannot be carried over, such as one too long for a new one, is as one that cannot be read.
    if (copy.empty())
        return Readers::OwnerOnly();
    // Told of the copy's list, which is the source's as it stands but for a source that lets everybody in.
    const bool isOwnerOnly = GrantsTheUserAlone(copy.data(), user.data());
    return {std::make_shared<const FileRightsOfTheSystem>(std::move(copy)), isOwnerOnly};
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
    // A private file's list grants the current user alone, whatever right it is, and is its own: an entry
    // that it inherits changes with its folder's, which anybody who may change those can open to others. One
    // that is missing, or that cannot be read, may let anybody in.
    std::optional<std::vector<BYTE>> descriptor = DescriptorOf(path);
    std::vector<BYTE> user = CurrentUser();
    return !descriptor || descriptor->empty() || user.empty() || InheritsAnEntry(descriptor->data()) ||
           !GrantsTheUserAlone(descriptor->data(), user.data());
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
