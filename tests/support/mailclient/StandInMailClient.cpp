// The mail client that tests register on Windows, in place of a real one: it sends nothing, and adds each
// message that it is given to the file that DUZO_STANDIN_MAIL_RECORD names, as one line of JSON:
//   {"flags":8,"subject":"…","body":"…","recipients":[{"class":1,"name":"…","address":"…"}],
//    "attachments":[{"path":"…","name":"…"}]}
// Texts arrive in the ANSI code page and are recorded as UTF-8; a missing one is null. It answers
// DUZO_STANDIN_MAIL_ANSWER when that is set, as a client that failed would, and success otherwise.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <windows.h>

#include <mapi.h>

namespace {

std::string Utf8(const char* ansi)
{
    const int wideSize = MultiByteToWideChar(CP_ACP, 0, ansi, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi, -1, wide.data(), wideSize);
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, text.data(), size, nullptr, nullptr);
    text.resize(text.size() - 1);
    return text;
}

std::string Json(const char* ansi)
{
    if (!ansi)
        return "null";
    std::string json = "\"";
    for (const char c : Utf8(ansi)) {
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

std::string Record(const MapiMessage& message, FLAGS flags)
{
    std::string json = "{\"flags\":" + std::to_string(flags) + ",\"subject\":" + Json(message.lpszSubject) +
                       ",\"body\":" + Json(message.lpszNoteText) + ",\"recipients\":[";
    for (ULONG i = 0; i < message.nRecipCount; ++i) {
        const MapiRecipDesc& recipient = message.lpRecips[i];
        json += (i ? ",{\"class\":" : "{\"class\":") + std::to_string(recipient.ulRecipClass) +
                ",\"name\":" + Json(recipient.lpszName) + ",\"address\":" + Json(recipient.lpszAddress) + '}';
    }
    json += "],\"attachments\":[";
    for (ULONG i = 0; i < message.nFileCount; ++i) {
        const MapiFileDesc& file = message.lpFiles[i];
        json += (i ? ",{\"path\":" : "{\"path\":") + Json(file.lpszPathName) +
                ",\"name\":" + Json(file.lpszFileName) + '}';
    }
    return json + "]}\n";
}

/// From the process's environment, which is the system's and not a copy of the C library's.
std::string Variable(const char* name)
{
    char value[MAX_PATH * 2];
    const DWORD size = GetEnvironmentVariableA(name, value, sizeof value);
    return size > 0 && size < sizeof value ? std::string(value, size) : std::string();
}

} // namespace

extern "C" __declspec(dllexport) ULONG WINAPI
    MAPISendMail(LHANDLE, ULONG_PTR, lpMapiMessage message, FLAGS flags, ULONG)
{
    const std::string path = Variable("DUZO_STANDIN_MAIL_RECORD");
    FILE* file = message && !path.empty() ? std::fopen(path.c_str(), "ab") : nullptr;
    if (!file)
        return MAPI_E_FAILURE;
    const std::string record = Record(*message, flags);
    const bool written = std::fwrite(record.data(), 1, record.size(), file) == record.size();
    if (std::fclose(file) != 0 || !written)
        return MAPI_E_FAILURE;
    const std::string answer = Variable("DUZO_STANDIN_MAIL_ANSWER");
    return answer.empty() ? SUCCESS_SUCCESS : static_cast<ULONG>(std::strtoul(answer.c_str(), nullptr, 10));
}
