// The mail client that tests register on Windows, in place of a real one: it sends nothing, and adds each
// message that it is given to the file that DUZO_STANDIN_MAIL_RECORD names, as one line of JSON:
//   {"wide":true,"flags":8,"subject":"…","body":"…","recipients":[{"class":1,"name":"…","address":"…"}],
//    "attachments":[{"path":"…","name":"…"}]}
// It takes messages both in UTF-16 (MAPISendMailW, "wide") and in the ANSI code page (MAPISendMail), and
// records their texts as UTF-8; a missing one is null. It answers DUZO_STANDIN_MAIL_ANSWER when that is set,
// as a client that failed would, and success otherwise.

#include "platform/system/SimpleMapiWide_win.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

#include <windows.h>

#include <mapi.h>

namespace {

using duzo::simple_mapi::MapiMessageW;

std::string Utf8(const wchar_t* wide)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.resize(text.size() - 1);
    return text;
}

std::string Utf8(const char* ansi)
{
    const int wideSize = MultiByteToWideChar(CP_ACP, 0, ansi, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi, -1, wide.data(), wideSize);
    return Utf8(wide.c_str());
}

template <typename Char>
std::string Json(const Char* text)
{
    if (!text)
        return "null";
    std::string json = "\"";
    for (const char c : Utf8(text)) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + '"';
}

template <typename Message>
std::string Record(const Message& message, FLAGS flags)
{
    std::string json = std::string("{\"wide\":") +
                       (std::is_same_v<Message, MapiMessageW> ? "true" : "false") +
                       ",\"flags\":" + std::to_string(flags) + ",\"subject\":" + Json(message.lpszSubject) +
                       ",\"body\":" + Json(message.lpszNoteText) + ",\"recipients\":[";
    for (ULONG i = 0; i < message.nRecipCount; ++i) {
        const auto& recipient = message.lpRecips[i];
        json += (i ? ",{\"class\":" : "{\"class\":") + std::to_string(recipient.ulRecipClass) +
                ",\"name\":" + Json(recipient.lpszName) + ",\"address\":" + Json(recipient.lpszAddress) + '}';
    }
    json += "],\"attachments\":[";
    for (ULONG i = 0; i < message.nFileCount; ++i) {
        const auto& file = message.lpFiles[i];
        json += (i ? ",{\"path\":" : "{\"path\":") + Json(file.lpszPathName) +
                ",\"name\":" + Json(file.lpszFileName) + '}';
    }
    return json + "]}\n";
}

/// From the process's environment, which is the system's and not a copy of the C library's.
std::wstring Variable(const wchar_t* name)
{
    wchar_t value[MAX_PATH * 2];
    const DWORD size = GetEnvironmentVariableW(name, value, MAX_PATH * 2);
    return size > 0 && size < MAX_PATH * 2 ? std::wstring(value, size) : std::wstring();
}

template <typename Message>
ULONG Take(const Message* message, FLAGS flags)
{
    const std::wstring path = Variable(L"DUZO_STANDIN_MAIL_RECORD");
    FILE* file = message && !path.empty() ? _wfopen(path.c_str(), L"ab") : nullptr;
    if (!file)
        return MAPI_E_FAILURE;
    const std::string record = Record(*message, flags);
    const bool written = std::fwrite(record.data(), 1, record.size(), file) == record.size();
    if (std::fclose(file) != 0 || !written)
        return MAPI_E_FAILURE;
    const std::wstring answer = Variable(L"DUZO_STANDIN_MAIL_ANSWER");
    return answer.empty() ? SUCCESS_SUCCESS : static_cast<ULONG>(std::wcstoul(answer.c_str(), nullptr, 10));
}

} // namespace

extern "C" __declspec(dllexport) ULONG WINAPI
    MAPISendMail(LHANDLE, ULONG_PTR, lpMapiMessage message, FLAGS flags, ULONG)
{
    return Take(message, flags);
}

extern "C" __declspec(dllexport) ULONG WINAPI
    MAPISendMailW(LHANDLE, ULONG_PTR, MapiMessageW* message, FLAGS flags, ULONG)
{
    return Take(message, flags);
}
