#include "platform/sql/JetReader.h"
#include "platform/values/Failure.h"
#include "platform/values/Money.h"
#include "support/sandbox/Sandbox.h"

namespace duzo {
namespace {

/// These read real Jet files, from the folder that DUZO_SAMPLES names.
class JetReading : public SandboxTest {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DUZO_SAMPLES"))
            GTEST_SKIP() << "DUZO_SAMPLES is not set";
    }

    static QString Sample(const QString& name) { return qEnvironmentVariable("DUZO_SAMPLES") + '/' + name; }

    struct Read {
        qint64 rows = 0;
        Money total;
    };

    /// The rows of a table, and the sum of one of its columns of money.
    static Read ReadTable(const JetReader& reader, const QString& table, const QString& amounts)
    {
        const auto found = std::ranges::find(reader.Tables(), table, &JetReader::Table::name);
        EXPECT_NE(found, reader.Tables().end()) << table.toStdString();
        if (found == reader.Tables().end())
            return {};
        const auto column = std::ranges::find(found->columns, amounts, &JetReader::Column::name);
        EXPECT_NE(column, found->columns.end()) << amounts.toStdString();
        EXPECT_EQ(column->kind, JetReader::Kind::Currency) << amounts.toStdString();
        const auto at = column - found->columns.begin();
        Read read;
        reader.ReadRows(table, [&](const QStringList& fields) {
            ++read.rows;
            read.total += Money::FromPlainText(fields.at(at)).value_or(Money());
        });
        return read;
    }
};

TEST_F(JetReading, EachSystemsReaderGivesTheSameRowsCountsAndSums)
{
    const JetReader older(Sample("older-program.mdb"));
    const Read jobs = ReadTable(older, "tblDuzo", "Charged_Amount");
    EXPECT_EQ(jobs.rows, 60);
    EXPECT_EQ(jobs.total, 3432.61_dollars);
    const Read purchases = ReadTable(older, "tblPurchases", "Amount_Charged");
    EXPECT_EQ(purchases.rows, 6);
    EXPECT_EQ(purchases.total, 347.50_dollars);

    const JetReader ours(Sample("DATA.MDB"));
    const Read clients = ReadTable(ours, "Clients", "Account_Balance");
    EXPECT_EQ(clients.rows, 10);
    EXPECT_EQ(clients.total, -643.95_dollars);
    for (const JetReader::Table& table : ours.Tables())
        EXPECT_NO_THROW(ours.CheckRows(table.name, [] {})) << table.name.toStdString();
}

} // namespace
} // namespace duzo
