// ShowArguments ARGUMENT...: writes each argument, as the program was given it, on a line of its own in
// UTF-8. ShowArguments --wait: waits a minute, and writes nothing. ShowArguments --slowly ARGUMENT...: writes
// each argument after a fifth of a second; with --to-errors after --slowly, to its error stream.
// ShowArguments --endlessly: writes lines until it is stopped.

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    // Qt reads the arguments as the system hands them over, on Windows from its own wide command line.
    const QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments == QStringList{"--wait"}) {
        QThread::sleep(60);
        return 0;
    }
    if (arguments == QStringList{"--endlessly"}) {
        while (std::fputs("y\n", stdout) >= 0) {
        }
        return 1;
    }
    const bool slowly = !arguments.isEmpty() && arguments.first() == "--slowly";
    if (slowly)
        arguments.removeFirst();
    const bool toErrors = slowly && !arguments.isEmpty() && arguments.first() == "--to-errors";
    if (toErrors)
        arguments.removeFirst();
    std::FILE* const stream = toErrors ? stderr : stdout;
    for (const QString& argument : arguments) {
        if (slowly)
            QThread::msleep(200);
        const QByteArray line = argument.toUtf8() + '\n';
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stream);
        if (slowly)
            std::fflush(stream);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
