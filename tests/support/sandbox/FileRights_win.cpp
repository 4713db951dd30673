#include "support/sandbox/FileRights.h"

#include <QDir>

#include <gtest/gtest.h>

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <vector>

namespace duzo {
namespace {

/// The security identifier of the user for whom the tests run.
std::vector<BYTE> CurrentUser()
{
    HANDLE token = nullptr;
    EXPECT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> information(size);
    EXPECT_TRUE(GetTokenInformation(token, TokenUser, information.data(), size, &size));
    CloseHandle(token);
    const PSID user = reinterpret_cast<const TOKEN_USER*>(information.data())->User.Sid;
    return {static_cast<BYTE*>(user), static_cast<BYTE*>(user) + GetLengthSid(user)};
}

} // namespace

UsualFileRights::UsualFileRights() = default;

UsualFileRights::~UsualFileRights() = default;

void MakeReadableByAll(const QString& path)
{
    std::vector<BYTE> owner = CurrentUser();
    BYTE everybody[SECURITY_MAX_SID_SIZE];
    DWORD everybodySize = sizeof everybody;
    ASSERT_TRUE(CreateWellKnownSid(WinWorldSid, nullptr, everybody, &everybodySize));

    const DWORD listSize = sizeof(ACL) + 2 * sizeof(ACCESS_ALLOWED_ACE) + owner.size() + everybodySize;
    std::vector<BYTE> list(listSize);
    auto* entries = reinterpret_cast<ACL*>(list.data());
    SECURITY_DESCRIPTOR descriptor;
    ASSERT_TRUE(InitializeAcl(entries, listSize, ACL_REVISION) &&
                AddAccessAllowedAce(entries, ACL_REVISION, FILE_ALL_ACCESS, owner.data()) &&
                AddAccessAllowedAce(entries, ACL_REVISION, FILE_GENERIC_READ, everybody) &&
                InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
                SetSecurityDescriptorDacl(&descriptor, TRUE, entries, FALSE));
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    ASSERT_TRUE(SetFileSecurityW(name.c_str(), DACL_SECURITY_INFORMATION, &descriptor)) << path.toStdString();
}

QString RightsOf(const QString& path)
{
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(name.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                              nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
        return "unreadable";
    wchar_t* shown = nullptr;
    ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1,
                                                         DACL_SECURITY_INFORMATION, &shown, nullptr);
    const QString rights = shown ? QString::fromWCharArray(shown) : "unshown";
    LocalFree(shown);
    LocalFree(descriptor);
    return rights;
}

QString RightsOfAPrivateFile()
{
    std::vector<BYTE> user = CurrentUser();
    wchar_t* shown = nullptr;
    EXPECT_TRUE(ConvertSidToStringSidW(user.data(), &shown));
    const QString sid = QString::fromWCharArray(shown);
    LocalFree(shown);
    // Protected ("P"), and allowing ("A") every right to a file ("FA") to that user alone.
    return "D:P(A;;FA;;;" + sid + ")";
}

} // namespace duzo
