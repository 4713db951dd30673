#include "platform/system/FileRights.h"

#include <QDir>

#include <windows.h>

#include <aclapi.h>

#include <vector>

namespace duzo {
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

/// A security descriptor that gives the current user alone every right, and takes none from the folder.
class OwnerOnlyDescriptor {
public:
    OwnerOnlyDescriptor() : mUser(CurrentUser())
    {
        if (mUser.empty())
            return;
        const DWORD size = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + mUser.size();
        mList.resize(size);
        auto* list = reinterpret_cast<ACL*>(mList.data());
        mMade = InitializeAcl(list, size, ACL_REVISION) &&
                AddAccessAllowedAce(list, ACL_REVISION, FILE_ALL_ACCESS, mUser.data()) &&
                InitializeSecurityDescriptor(&mDescriptor, SECURITY_DESCRIPTOR_REVISION) &&
                SetSecurityDescriptorDacl(&mDescriptor, TRUE, list, FALSE) &&
                SetSecurityDescriptorControl(&mDescriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED);
    }

    /// Nothing when it could not be made.
    SECURITY_DESCRIPTOR* Descriptor() { return mMade ? &mDescriptor : nullptr; }

    /// Nothing when it could not be made.
    SECURITY_ATTRIBUTES* Attributes()
    {
        mAttributes = {sizeof(SECURITY_ATTRIBUTES), &mDescriptor, FALSE};
        return mMade ? &mAttributes : nullptr;
    }

private:
    std::vector<BYTE> mUser;
    std::vector<BYTE> mList;
    SECURITY_DESCRIPTOR mDescriptor{};
    SECURITY_ATTRIBUTES mAttributes{};
    bool mMade = false;
};

QString LastError()
{
    return qt_error_string(static_cast<int>(GetLastError()));
}

} // namespace

QString OpenNewFile(QFile& file, Readers readers)
{
    const auto mode = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
    if (readers == Readers::AsUsual)
        return file.open(mode) ? QString() : file.errorString();

    // Made with its rights, so that at no moment can anybody else open it. Others of this program, such as
    // the database engine, may write into it while it is open here.
    OwnerOnlyDescriptor descriptor;
    if (!descriptor.Attributes())
        return "its access rights could not be set: " + LastError();
    const std::wstring path = QDir::toNativeSeparators(file.fileName()).toStdWString();
    const HANDLE handle =
        CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    descriptor.Attributes(), CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return LastError();
    // Opened again by its name, which a file opened from a handle would not keep, and which is needed to put
    // it in place; its rights already keep everybody else out.
    CloseHandle(handle);
    return file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered)
               ? QString()
               : file.errorString();
}

Readers ReadersOfFile(const QString& path)
{
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    ACL* list = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(name.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                              &list, nullptr, &descriptor) != ERROR_SUCCESS)
        return Readers::AsUsual;

    // Private: no right for anybody but the current user and the system itself, and none of it inherited
    // from the folder, whose rights may change. Asked of the entries rather than of the list's mark against
    // inheritance, which Wine does not keep.
    const std::vector<BYTE> user = CurrentUser();
    BYTE system[SECURITY_MAX_SID_SIZE];
    DWORD systemSize = sizeof system;
    bool isPrivate =
        list && !user.empty() && CreateWellKnownSid(WinLocalSystemSid, nullptr, system, &systemSize);
    for (DWORD index = 0; isPrivate && index < list->AceCount; ++index) {
        void* entry = nullptr;
        if (!GetAce(list, index, &entry)) {
            isPrivate = false;
            continue;
        }
        const auto* header = static_cast<const ACE_HEADER*>(entry);
        if (header->AceFlags & INHERITED_ACE) {
            isPrivate = false;
        } else if (header->AceType == ACCESS_ALLOWED_ACE_TYPE) {
            const PSID grantee = &static_cast<ACCESS_ALLOWED_ACE*>(entry)->SidStart;
            isPrivate = EqualSid(grantee, const_cast<BYTE*>(user.data())) || EqualSid(grantee, system);
        }
    }
    LocalFree(descriptor);
    return isPrivate ? Readers::OwnerOnly : Readers::AsUsual;
}

bool OthersHaveRights(const QString& path)
{
    // A private file's list grants the current user alone, whatever right it is.
    return ReadersOfFile(path) != Readers::OwnerOnly;
}

bool KeepToOwner(const QString& path)
{
    // The descriptor itself is marked against inheritance. SetNamedSecurityInfoW would merge the folder's
    // rights into the list all the same under Wine, and still report success.
    OwnerOnlyDescriptor descriptor;
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    return descriptor.Descriptor() &&
           SetFileSecurityW(name.c_str(), DACL_SECURITY_INFORMATION, descriptor.Descriptor());
}

} // namespace duzo
