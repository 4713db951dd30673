#include "platform/system/Folders.h"
#include "support/book/Book.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

namespace duzo {
namespace {

using Durability = BookTest;

/// Gives the number of the last command that the writer said it had done.
qint64 RunAndKillWriter(const QString& database, int microseconds)
{
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(InstallFolder() + "/endless-writer", {database});
    EXPECT_TRUE(writer.waitForReadyRead(60'000));
    QThread::usleep(microseconds);
    EXPECT_FALSE(writer.waitForFinished(0)) << "The writer ended by itself.";
    writer.kill();
    writer.waitForFinished();
    return writer.readAllStandardOutput().simplified().split(' ').back().toLongLong();
}

TEST_F(Durability, AProgramKilledAtARandomMomentLeavesWholeCommandsOnly)
{
    ASSERT_EQ(AddClient("Ng"), ClientID(1));
    const QString database = gDatabasePath;

    for (int round = 0; round < 25; ++round) {
        const int microseconds = QRandomGenerator::global()->bounded(40'000);
        SCOPED_TRACE("killed after " + std::to_string(microseconds) + " microseconds");
        ReleaseDatabase();
        const qint64 announced = RunAndKillWriter(database, microseconds);

        OpenDatabase(database);
        ASSERT_EQ(Stored("PRAGMA integrity_check").Text(), "ok");
        const qint64 commands = Stored("SELECT Invoice_Number FROM infSystem").Integer();
        EXPECT_THAT(commands, testing::AnyOf(announced, announced + 1));
        for (const char* rows : {"Invoices", "Diary", "Payments", "Diary WHERE Payment_ID IS NOT NULL"})
            EXPECT_EQ(CountRows(rows), commands) << rows;
        ASSERT_EQ(AmountOwing(ClientID(1)), 5_dollars * commands);
    }
}

} // namespace
} // namespace duzo
