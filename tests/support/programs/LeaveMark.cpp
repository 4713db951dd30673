// LeaveMark ARGUMENT...: leaves a mark that it ran, the file named as it was started with ".ran" added, which
// holds its arguments a line each. It needs no DLL, so that it runs wherever it is put, under any name.

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 1)
        return 1;
    std::FILE* mark = std::fopen((std::string(argv[0]) + ".ran").c_str(), "w");
    if (mark == nullptr)
        return 1;
    for (int i = 1; i < argc; ++i)
        std::fprintf(mark, "%s\n", argv[i]);
    return std::fclose(mark) == 0 ? 0 : 1;
}
