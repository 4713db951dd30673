#include "support/faults/FileFaults.h"

#include "platform/sql/Database.h"

#include <QDir>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <iostream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace duzo {

void DieInTheMiddleOfAChange(const QString& path)
{
    if (const pid_t child = fork()) {
        waitpid(child, nullptr, 0);
        return;
    }
    Database dying(path, Database::Mode::ReadWrite);
    for (const char* statement :
         {"PRAGMA cache_size = 1", "BEGIN", "UPDATE Clients SET Notes = UPPER(Notes)"})
        dying.Execute(statement);
    raise(SIGKILL);
}

const char* WhyNoDiskCanBeFilled()
{
    return nullptr;
}

FillableDisk::FillableDisk() : mFolder(CurrentSandboxHome() + "/disk")
{
    QDir().mkpath(mFolder);
}

FillableDisk::~FillableDisk() = default;

QString FillableDisk::NoRoomText()
{
    return qt_error_string(EFBIG);
}

Replacement FillableDisk::LeaveRoom(qint64 bytes) const
{
    rlimit former{};
    getrlimit(RLIMIT_FSIZE, &former);
    const rlimit limited{static_cast<rlim_t>(bytes), former.rlim_max};
    const auto formerHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limited);
    return {nullptr, [=](void*) {
                setrlimit(RLIMIT_FSIZE, &former);
                std::signal(SIGXFSZ, formerHandler);
            }};
}

void KillAtRandomMoment(const std::function<void()>& work)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            for (;;)
                work();
        } catch (const std::exception& failure) {
            std::cerr << failure.what() << std::endl;
            _exit(1);
        }
    }
    usleep(QRandomGenerator::global()->bounded(80'000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The work failed by itself.";
}

void StopWhereTheDatabaseGrows(const std::function<void()>& work, const std::function<void()>& check)
{
    CloseDatabase();
    const auto bytes = QFileInfo(gDatabasePath).size();
    const auto limitedRun = [&] {
        const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        work();
    };
    EXPECT_EXIT(limitedRun(), testing::KilledBySignal(SIGKILL), "");
    check();
}

} // namespace duzo
