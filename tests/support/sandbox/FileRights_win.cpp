#include "support/sandbox/FileRights.h"

#include "platform/system/FileRights_win.h"
#include "support/sandbox/HostPrograms.h"
#include "support/sandbox/WhichSystem.h"

#include <QDir>

#include <gtest/gtest.h>

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <memory>
#include <vector>

namespace duzo {
namespace {

/// Gives back what the system made of a notation, or into one.
struct LetGo {
    void operator()(void* made) const { LocalFree(made); }
};
template <typename T>
using Local = std::unique_ptr<T, LetGo>;

/// The descriptor that the notation describes, for as long as it lives; none for "unreadable".
class DescriptorFrom {
public:
    explicit DescriptorFrom(const QString& notation)
    {
        // Wine 8 reads "no access control" as an empty list, which lets nobody in rather than everybody.
        if (notation == "D:NO_ACCESS_CONTROL") {
            EXPECT_TRUE(InitializeSecurityDescriptor(&mLetsEverybodyIn, SECURITY_DESCRIPTOR_REVISION) &&
                        SetSecurityDescriptorDacl(&mLetsEverybodyIn, TRUE, nullptr, FALSE));
            mDescriptor = &mLetsEverybodyIn;
        } else if (notation != "unreadable") {
            EXPECT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(
                notation.toStdWString().c_str(), SDDL_REVISION_1, &mDescriptor, nullptr))
                << notation.toStdString();
            mMade.reset(mDescriptor);
        }
    }
    DescriptorFrom(const DescriptorFrom&) = delete;
    DescriptorFrom& operator=(const DescriptorFrom&) = delete;

    PSECURITY_DESCRIPTOR Get() const { return mDescriptor; }

private:
    SECURITY_DESCRIPTOR mLetsEverybodyIn{};
    PSECURITY_DESCRIPTOR mDescriptor = nullptr;
    Local<void> mMade;
};

Local<void> SidFrom(const QString& notation)
{
    PSID made = nullptr;
    EXPECT_TRUE(ConvertStringSidToSidW(notation.toStdWString().c_str(), &made)) << notation.toStdString();
    return Local<void>(made);
}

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

/// The host's program, under Wine, on the file; gives its output.
QString RunOnTheHost(const QString& program, const QStringList& arguments)
{
    const ProgramResult result = RunHostProgram(program, arguments, std::chrono::seconds(30));
    EXPECT_EQ(result.exitCode, 0) << program.toStdString() << ": " << result.errors.toStdString();
    return QString::fromUtf8(result.output).trimmed();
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

void GiveReaders(const QString& path, int mode)
{
    if (UnderWine()) {
        RunOnTheHost("chmod", {QString::number(mode, 8), path});
        return;
    }
    std::vector<BYTE> owner = CurrentUser();
    std::vector<std::vector<BYTE>> readers;
    for (const auto& [bit, who] : {std::pair{040, WinBuiltinUsersSid}, {04, WinWorldSid}}) {
        BYTE reader[SECURITY_MAX_SID_SIZE];
        DWORD readerSize = sizeof reader;
        if (mode & bit) {
            ASSERT_TRUE(CreateWellKnownSid(who, nullptr, reader, &readerSize));
            readers.emplace_back(reader, reader + readerSize);
        }
    }
    DWORD listSize = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + owner.size();
    for (const auto& reader : readers)
        listSize += sizeof(ACCESS_ALLOWED_ACE) + reader.size();
    std::vector<BYTE> list(listSize);
    auto* entries = reinterpret_cast<ACL*>(list.data());
    const DWORD ownersRights = mode & 0200 ? FILE_ALL_ACCESS : FILE_GENERIC_READ;
    ASSERT_TRUE(InitializeAcl(entries, listSize, ACL_REVISION) &&
                AddAccessAllowedAce(entries, ACL_REVISION, ownersRights, owner.data()));
    for (auto& reader : readers)
        ASSERT_TRUE(AddAccessAllowedAce(entries, ACL_REVISION, FILE_GENERIC_READ, reader.data()));
    SECURITY_DESCRIPTOR descriptor;
    ASSERT_TRUE(InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
                SetSecurityDescriptorDacl(&descriptor, TRUE, entries, FALSE) &&
                SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED));
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    ASSERT_TRUE(SetFileSecurityW(name.c_str(), DACL_SECURITY_INFORMATION, &descriptor)) << path.toStdString();
}

bool GiveAnotherGroup(const QString&)
{
    return false;
}

QStringList ReadersOf(const QString& path)
{
    if (UnderWine()) {
        const int mode = RunOnTheHost("stat", {"-c", "%a", path}).toInt(nullptr, 8);
        QStringList readers;
        for (const auto& [bit, reader] : {std::pair{0400, "owner"}, {04, "others"}})
            if (mode & bit)
                readers << reader;
        return readers;
    }
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    ACL* list = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(name.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                              &list, nullptr, &descriptor) != ERROR_SUCCESS ||
        !list)
        return {"unreadable"};
    QStringList readers;
    for (DWORD index = 0; index < list->AceCount; ++index) {
        void* entry = nullptr;
        if (!GetAce(list, index, &entry) ||
            static_cast<ACE_HEADER*>(entry)->AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue;
        auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
        if (!(allowed->Mask & (FILE_READ_DATA | GENERIC_READ | GENERIC_ALL)))
            continue;
        wchar_t* shown = nullptr;
        if (ConvertSidToStringSidW(&allowed->SidStart, &shown))
            readers << QString::fromWCharArray(shown);
        LocalFree(shown);
    }
    LocalFree(descriptor);
    readers.sort();
    readers.removeDuplicates();
    return readers;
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

QString AccessListOfACopy(const QString& source, const QString& user)
{
    std::vector<BYTE> copy = DescriptorOfACopy(DescriptorFrom(source).Get(), SidFrom(user).get());
    if (copy.empty())
        return "unmade";
    wchar_t* shown = nullptr;
    EXPECT_TRUE(ConvertSecurityDescriptorToStringSecurityDescriptorW(
        copy.data(), SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &shown, nullptr));
    const Local<wchar_t> freed(shown);
    return shown ? QString::fromWCharArray(shown) : "unshown";
}

bool IsPrivateForTheUser(const QString& descriptor, const QString& user)
{
    return GrantsTheUserAlone(DescriptorFrom(descriptor).Get(), SidFrom(user).get());
}

} // namespace duzo
