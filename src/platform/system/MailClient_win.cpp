#include "platform/system/MailClient.h"

#include "platform/system/Paths.h"
#include "platform/system/SimpleMapiWide_win.h"
#include "platform/values/Failure.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <mapi.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace duzo {
namespace {

constexpr auto kNoMailClient = "No mail client is set up on this computer, so the email has not been sent.";

QString NativeAbsolutePath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

/// Systems since Windows 8 take every text whole, in UTF-16.
struct WideRoad {
    using Text = std::wstring;
    using Recipient = simple_mapi::MapiRecipDescW;
    using File = simple_mapi::MapiFileDescW;
    using Message = simple_mapi::MapiMessageW;

    simple_mapi::MapiSendMailW send;

    static Text Plain(const QString& text) { return text.toStdWString(); }
    static Text Address(const QString& address) { return address.toStdWString(); }
    static Text Path(const QString& path) { return NativeAbsolutePath(path).toStdWString(); }
};

/// Older systems take their texts in the code page, where a letter that it lacks would become a '?'.
struct CodePageRoad {
    using Text = std::string;
    using Recipient = MapiRecipDesc;
    using File = MapiFileDesc;
    using Message = MapiMessage;

    LPMAPISENDMAIL send;

    /// A letter that the code page lacks becomes a '?', and so does one that it would give as a look-alike.
    static Text InCodePage(const QString& text, bool* isWhole)
    {
        const std::wstring wide = text.toStdWString();
        // UTF-8 holds everything, and its conversion takes neither the flag nor the question.
        const bool utf8 = GetACP() == CP_UTF8;
        const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
        BOOL lost = FALSE;
        BOOL* const askLost = utf8 ? nullptr : &lost;
        const int size = WideCharToMultiByte(CP_ACP, flags, wide.c_str(), -1, nullptr, 0, nullptr, askLost);
        Text bytes(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
        WideCharToMultiByte(CP_ACP, flags, wide.c_str(), -1, bytes.data(), size, nullptr, askLost);
        *isWhole = size > 0 && !lost;
        bytes.pop_back(); // the closing NUL, which the string keeps of itself
        return bytes;
    }

    static std::optional<Text> Whole(const QString& text)
    {
        bool isWhole = false;
        Text bytes = InCodePage(text, &isWhole);
        return isWhole ? std::optional(std::move(bytes)) : std::nullopt;
    }

    /// A subject or a body may go with a '?' in it: the user sees it in the client.
    static Text Plain(const QString& text)
    {
        bool isWhole = false;
        return InCodePage(text, &isWhole);
    }

    /// A recipient with a letter lost would be someone else, so none goes.
    static Text Address(const QString& address)
    {
        if (auto bytes = Whole(address))
            return *bytes;
        throw Refusal("The mail client on this computer cannot take the address \"" + address +
                      "\", so the email has not been sent.");
    }

    /// A path that the code page cannot hold goes by its short form, where the drive keeps one.
    static Text Path(const QString& path)
    {
        const QString native = NativeAbsolutePath(path);
        if (auto bytes = Whole(native))
            return *bytes;
        std::vector<wchar_t> shortPath(MAX_PATH);
        const DWORD length = GetShortPathNameW(native.toStdWString().c_str(), shortPath.data(), MAX_PATH);
        if (length > 0 && length < MAX_PATH) {
            if (auto bytes = Whole(QString::fromWCharArray(shortPath.data(), static_cast<qsizetype>(length))))
                return *bytes;
        }
        throw Refusal("The mail client on this computer cannot take the name of the file " + ShownPath(path) +
                      ", so the email has not been sent.");
    }
};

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

/// Hands the message over by one road, and answers Simple MAPI's result.
template <typename Road>
ULONG HandOver(const Road& road, const ClientMail& mail)
{
    // The texts first, every one of them checked before anything goes, and then what points into them.
    using Text = typename Road::Text;
    std::vector<Text> addresses;
    std::vector<Text> smtpAddresses;
    for (const QString& recipient : mail.recipients) {
        addresses.push_back(Road::Address(recipient));
        smtpAddresses.push_back(Road::Address("SMTP:" + recipient));
    }
    Text path = mail.attachment.isEmpty() ? Text() : Road::Path(mail.attachment);
    Text subject = Road::Plain(mail.subject);
    Text body = Road::Plain(mail.body);
    Text attachmentName = Road::Plain(mail.attachmentName);

    std::vector<typename Road::Recipient> recipients;
    for (std::size_t index = 0; index < addresses.size(); ++index)
        recipients.push_back({0, MAPI_TO, addresses[index].data(), smtpAddresses[index].data(), 0, nullptr});
    typename Road::File attachment{0, 0, static_cast<ULONG>(-1), path.data(), attachmentName.data(), nullptr};

    typename Road::Message message{};
    message.lpszSubject = subject.data();
    message.lpszNoteText = body.data();
    message.nRecipCount = static_cast<ULONG>(recipients.size());
    message.lpRecips = recipients.data();
    message.nFileCount = mail.attachment.isEmpty() ? 0 : 1;
    message.lpFiles = mail.attachment.isEmpty() ? nullptr : &attachment;

    const KeptCurrentFolder kept;
    // The client shows the message, and the user sends it from there.
    return road.send(0, 0, &message, MAPI_DIALOG | MAPI_LOGON_UI, 0);
}

template <typename Function>
Function Export(HMODULE library, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

} // namespace

void OpenInMailClient(const ClientMail& mail)
{
    // mapi32.dll passes the call on to the mail client that the system names. Only the system's own is
    // taken, never one that lies in the current folder.
    // Let go of however this ends, also when a text cannot be handed over.
    const std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)> library(
        LoadLibraryExW(L"mapi32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), &FreeLibrary);
    if (!library)
        throw Refusal(kNoMailClient);

    ULONG result = 0;
    if (const auto wide = Export<simple_mapi::MapiSendMailW>(library.get(), "MAPISendMailW"))
        result = HandOver(WideRoad{wide}, mail);
    else if (const auto inCodePage = Export<LPMAPISENDMAIL>(library.get(), "MAPISendMail"))
        result = HandOver(CodePageRoad{inCodePage}, mail);
    else
        throw Refusal(kNoMailClient);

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
