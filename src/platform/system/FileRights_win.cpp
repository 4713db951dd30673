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
    ACL* List() { return mMade ? reinterpret_cast<ACL*>(mList.data()) : nullptr; }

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

    // Private: nothing inherited from the folder, and no right for anybody but the current user.
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    const std::vector<BYTE> user = CurrentUser();
    bool isPrivate = list && !user.empty() && GetSecurityDescriptorControl(descriptor, &control, &revision) &&
                     (control & SE_DACL_PROTECTED);
    for (DWORD index = 0; isPrivate && index < list->AceCount; ++index) {
        void* entry = nullptr;
        if (!GetAce(list, index, &entry)) {
            isPrivate = false;
        } else if (static_cast<const ACE_HEADER*>(entry)->AceType == ACCESS_ALLOWED_ACE_TYPE) {
            auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
            isPrivate = EqualSid(reinterpret_cast<PSID>(&allowed->SidStart), const_cast<BYTE*>(user.data()));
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
    OwnerOnlyDescriptor descriptor;
    std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    return descriptor.List() &&
           SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                                 DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                                 nullptr, descriptor.List(), nullptr) == ERROR_SUCCESS;
}

} // namespace duzo
