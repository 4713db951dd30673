// The reader of Jet files on a 64-bit Windows that has only the 32-bit Access driver, as most have: the
// program starts it for each file that it reads, and takes the tables from its standard output. It is a
// 32-bit program without Qt, linked whole, so that it needs nothing that a 64-bit installation lacks.
//
// JetReader32 SECONDS PATH opens the file, with SECONDS for each statement, and says each table ("T" and its
// name) with its columns ("C", the name and the kind's number), then "R". For each line that it is then given
// ("rows" and a table's name) it says the number of rows that the table says it holds ("H" and the number),
// each row ("V" and the values) and the end ("E"), or why it cannot ("F" and the reason), also where the
// table gives more rows than it holds. It ends when its input does.
// Where no Access driver is installed it says "N"; where the file cannot be opened, "F" and the reason.

#include "platform/sql/JetOdbc_win.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <iostream>

namespace {

using namespace duzo::jetodbc;

void Say(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
}

DWORD WINAPI FlushNow(void*)
{
    for (;;) {
        Sleep(250);
        std::fflush(stdout);
    }
}

void Answer(const Connection& file, const std::string& line)
{
    try {
        const Message asked = ReadLine(line);
        if (asked.tag != "rows" || asked.fields.size() != 1)
            throw Error(L"The reader of Jet files was asked something that it does not know.");
        const std::int64_t stored = file.CountRows(asked.fields[0]);
        Say(Line("H", {std::to_wstring(stored)}));
        file.ReadRows(asked.fields[0], stored,
                      [](const std::vector<std::wstring>& fields) { Say(Line("V", fields)); });
        Say(Line("E", {}));
    } catch (const Error& error) {
        Say(Line("F", {error.Text()}));
    }
    std::fflush(stdout);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    // The lines are UTF-8 as they are written, with no carriage return added.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
    // Rows that come slowly are not kept back: the program that reads them gives up on a silent reader. Each
    // call locks the stream, so another thread may flush it at any time, and no row waits in the buffer for
    // long, however long the next one takes to be read.
    CreateThread(nullptr, 0, FlushNow, nullptr, 0, nullptr);
    if (argc != 3) {
        Say(Line("F", {L"JetReader32 SECONDS PATH"}));
        return 2;
    }
    try {
        const Connection file(argv[2], std::wcstoul(argv[1], nullptr, 10));
        for (const Table& table : file.Tables()) {
            Say(Line("T", {table.name}));
            for (const Column& column : table.columns)
                Say(Line("C", {column.name, std::to_wstring(static_cast<int>(column.kind))}));
        }
        Say(Line("R", {}));
        std::fflush(stdout);
        for (std::string line; std::getline(std::cin, line);)
            Answer(file, line);
        return 0;
    } catch (const NoDriver&) {
        Say(Line("N", {}));
    } catch (const Error& error) {
        Say(Line("F", {error.Text()}));
    }
    std::fflush(stdout);
    return 1;
}
