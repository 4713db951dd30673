#include "support/faults/FileFaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace duzo {
namespace {

// What the child that dies in the middle of a change ends with, as a killed process would.
constexpr int kKilled = 9;

} // namespace

const char* WhyFileSizeCannotBeLimited()
{
    return "Windows has no limit on the size of the files that a process writes, by which a test could "
           "make the disk full";
}

const char* WhyNoChildCanRepeatWork()
{
    return "Windows cannot fork, so no child process can repeat the test's own work to be killed at a random "
           "moment";
}

void DieInTheMiddleOfAChange(const QString& path)
{
    QProcess dying;
    dying.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    dying.start(QCoreApplication::applicationDirPath() + "/DieInTheMiddleOfAChange.exe",
                {QDir::toNativeSeparators(path)});
    ASSERT_TRUE(dying.waitForFinished(60'000)) << dying.errorString().toStdString();
    EXPECT_EQ(dying.exitCode(), kKilled) << "The change failed by itself.";
}

Replacement LimitFileSize(qint64)
{
    ADD_FAILURE() << WhyFileSizeCannotBeLimited();
    return {};
}

void KillAtRandomMoment(const std::function<void()>&)
{
    ADD_FAILURE() << WhyNoChildCanRepeatWork();
}

void KillWhenAFileGrowsBeyond(qint64, const std::function<void()>&)
{
    ADD_FAILURE() << WhyFileSizeCannotBeLimited();
}

} // namespace duzo
