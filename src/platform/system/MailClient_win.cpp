#include "platform/system/MailClient.h"

#include "platform/system/Paths.h"
#include "platform/values/Failure.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <mapi.h>

#include <memory>
#include <type_traits>
#include <vector>

namespace duzo {
namespace {

constexpr auto kNoMailClient = "No mail client is set up on this computer, so the email has not been sent.";

/// Simple MAPI takes its texts in the code page of the system.
QByteArray InCodePage(const QString& text, bool* isWhole = nullptr)
{
    const std::wstring wide = text.toStdWString();
    BOOL lost = FALSE;
    const int length = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, &lost);
    QByteArray bytes(length > 0 ? length : 1, '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, bytes.data(), length, nullptr, &lost);
    if (isWhole)
        *isWhole = !lost;
    bytes.chop(1); // the closing NUL, which the array keeps of itself
    return bytes;
}

/// A path that the code page cannot hold goes by its short form, which it can.
QByteArray PathInCodePage(const QString& path)
{
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    bool isWhole = true;
    QByteArray bytes = InCodePage(native, &isWhole);
    if (isWhole)
        return bytes;
    std::vector<wchar_t> shortPath(MAX_PATH);
    const DWORD length = GetShortPathNameW(native.toStdWString().c_str(), shortPath.data(), MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        throw Failure("The file " + ShownPath(path) + " cannot be handed to the mail client under its name.");
    return InCodePage(QString::fromWCharArray(shortPath.data(), length));
}

/// Some mail clients change the current folder, which the rest of the program does not expect.
class KeptCurrentFolder {
public:
    KeptCurrentFolder() : mFolder(QDir::currentPath()) {}
    ~KeptCurrentFolder() { QDir::setCurrent(mFolder); }
    KeptCurrentFolder(const KeptCurrentFolder&) = delete;
    KeptCurrentFolder& operator=(const KeptCurrentFolder&) = delete;

private:
    QString mFolder;
};

} // namespace

void OpenInMailClient(const ClientMail& mail)
{
    // mapi32.dll passes the call on to the mail client that the system names. Only the system's own is
    // taken, never one that lies in the current folder.
    // Let go of however this ends, also when a text cannot be handed over.
    const std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)> library(
        LoadLibraryExW(L"mapi32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), &FreeLibrary);
    const auto send = library ? reinterpret_cast<LPMAPISENDMAIL>(
                                    reinterpret_cast<void*>(GetProcAddress(library.get(), "MAPISendMail")))
                              : nullptr;
    if (!send)
        throw Refusal(kNoMailClient);

    // The texts first, and then what points into them.
    std::vector<QByteArray> names;
    std::vector<QByteArray> addresses;
    for (const QString& recipient : mail.recipients) {
        names.push_back(InCodePage(recipient));
        addresses.push_back(InCodePage("SMTP:" + recipient));
    }
    std::vector<MapiRecipDesc> recipients;
    for (std::size_t index = 0; index < names.size(); ++index)
        recipients.push_back({0, MAPI_TO, names[index].data(), addresses[index].data(), 0, nullptr});
    QByteArray subject = InCodePage(mail.subject);
    QByteArray body = InCodePage(mail.body);
    QByteArray path = mail.attachment.isEmpty() ? QByteArray() : PathInCodePage(mail.attachment);
    QByteArray attachmentName = InCodePage(mail.attachmentName);
    MapiFileDesc attachment{0, 0, static_cast<ULONG>(-1), path.data(), attachmentName.data(), nullptr};

    MapiMessage message{};
    message.lpszSubject = subject.data();
    message.lpszNoteText = body.data();
    message.nRecipCount = static_cast<ULONG>(recipients.size());
    message.lpRecips = recipients.data();
    message.nFileCount = mail.attachment.isEmpty() ? 0 : 1;
    message.lpFiles = mail.attachment.isEmpty() ? nullptr : &attachment;

    ULONG result = 0;
    {
        const KeptCurrentFolder kept;
        // The client shows the message, and the user sends it from there.
        result = send(0, 0, &message, MAPI_DIALOG | MAPI_LOGON_UI, 0);
    }

    switch (result) {
    case SUCCESS_SUCCESS:
        return;
    case MAPI_USER_ABORT:
        throw Refusal("The email has not been sent.");
    case MAPI_E_LOGIN_FAILURE:
    case MAPI_E_NOT_SUPPORTED:
        throw Refusal(kNoMailClient);
    case MAPI_E_ATTACHMENT_NOT_FOUND:
    case MAPI_E_ATTACHMENT_OPEN_FAILURE:
        throw Failure("The mail client could not open the file " + ShownPath(mail.attachment) + ".");
    default:
        throw Failure(QString("The mail client did not take the email (Simple MAPI error %1).").arg(result),
                      static_cast<int>(result));
    }
}

} // namespace duzo
