// LeaveMark ARGUMENT...: leaves a mark that it ran, the file named as it was started with ".ran" added, which
// holds the name of the program that started it, then its arguments, a line each. It needs no DLL, so that it
// runs wherever it is put, under any name.

#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <string>

namespace {

// The executable's name of the process that started this one, or "" when it has ended or cannot be seen.
std::string StartedBy()
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return {};
    PROCESSENTRY32W entry{.dwSize = sizeof(PROCESSENTRY32W)};
    DWORD parent = 0;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
        if (entry.th32ProcessID == GetCurrentProcessId())
            parent = entry.th32ParentProcessID;
    char name[MAX_PATH * 3] = "";
    for (BOOL more = Process32FirstW(snapshot, &entry); more && parent != 0;
         more = Process32NextW(snapshot, &entry))
        if (entry.th32ProcessID == parent)
            WideCharToMultiByte(CP_UTF8, 0, entry.szExeFile, -1, name, sizeof name, nullptr, nullptr);
    CloseHandle(snapshot);
    return name;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 1)
        return 1;
    std::FILE* mark = std::fopen((std::string(argv[0]) + ".ran").c_str(), "w");
    if (mark == nullptr)
        return 1;
    std::fprintf(mark, "%s\n", StartedBy().c_str());
    for (int i = 1; i < argc; ++i)
        std::fprintf(mark, "%s\n", argv[i]);
    return std::fclose(mark) == 0 ? 0 : 1;
}
