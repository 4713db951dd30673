// DieInTheMiddleOfAChange PATH: changes every client of the database half way, with the journal beside it,
// and is killed, so that the change is left as a program that died would leave it.

#include <cstdio>
#include <string>

#include <windows.h>

#include <shellapi.h>
#include <sqlite3.h>

int main()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count != 2) {
        std::fputs("DieInTheMiddleOfAChange PATH\n", stderr);
        return 2;
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, arguments[1], -1, nullptr, 0, nullptr, nullptr);
    std::string path(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, arguments[1], -1, path.data(), size, nullptr, nullptr);

    sqlite3* database = nullptr;
    char* error = nullptr;
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(database,
                     "PRAGMA synchronous = FULL; PRAGMA cache_size = 1; BEGIN; "
                     "UPDATE Clients SET Notes = UPPER(Notes)",
                     nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", error ? error : sqlite3_errmsg(database));
        return 1;
    }
    TerminateProcess(GetCurrentProcess(), 9);
    return 9;
}
