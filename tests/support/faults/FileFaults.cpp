#include "support/faults/FileFaults.h"

#include "core/Schema.h"
#include "platform/sql/DatabaseFiles.h"
#include "platform/system/Files.h"

namespace duzo {
namespace {

/// Long texts by their hash, so that a difference can be read.
QString Brief(const Value& value)
{
    const auto* text = std::get_if<QString>(&value.Raw());
    if (!text)
        return value.IsNull() ? "NULL" : QString::number(value.Integer());
    return text->size() < 100 ? *text : QString::number(qHash(*text));
}

} // namespace

QString RowsOf(const QString& path)
{
    try {
        RequireSoundDatabase(path);
    } catch (const DatabaseFailure&) {
        return "damaged";
    }
    Database database(path, Database::Mode::ReadOnly);
    QString text;
    for (const schema::Table& table : schema::Tables()) {
        for (const Record& row : database.Execute("SELECT * FROM " + table.name)) {
            text += '\n' + QString::fromStdString(table.name);
            for (const schema::Column& column : table.columns)
                text += column.name == "Backup_Description" ? QString() : '|' + Brief(row[column.name]);
        }
    }
    return text;
}

void BloatDatabase()
{
    Transaction transaction;
    for (const char* name : {"Kept", "Deleted"}) {
        for (int client = 0; client < 4; ++client)
            AddClient(name, {{"Notes", QString(300'000, 'x')}});
    }
    ExecuteSQL("DELETE FROM Clients WHERE Display_Name = 'Deleted'");
    transaction.Commit();
}

void Damage(const QString& path)
{
    constexpr int kPage = 4096;
    const qint64 page = Database(path, Database::Mode::ReadOnly)
                            .Execute("SELECT rootpage FROM sqlite_schema WHERE name = 'Clients'")
                            .Scalar()
                            .Integer();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek((page - 1) * kPage));
    file.write(QByteArray(kPage, '\xff'));
}

void FailEachFileStep(const std::function<void()>& command, const std::function<void(bool failed)>& check)
{
    for (int failing = 1;; ++failing) {
        SCOPED_TRACE("with file step " + std::to_string(failing) + " failing");
        int steps = 0;
        {
            const Replacement disk = BeforeFileStep.Replace([&](FileStep, const QString& path) {
                if (++steps == failing)
                    throw Failure(path + ": the disk failed.");
            });
            command();
        }
        const bool failed = steps >= failing;
        check(failed);
        if (!failed) {
            EXPECT_GT(failing, 1) << "The command touched no file.";
            return;
        }
    }
}

} // namespace duzo
