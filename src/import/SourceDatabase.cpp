#include "import/SourceDatabase.h"

#include "import/JetFile.h"
#include "platform/sql/DatabaseFiles.h"
#include "platform/sql/JetReader.h"
#include "platform/system/Paths.h"
#include "platform/values/Text.h"

namespace duzo::importing {

bool SourceTable::HasColumn(const QString& column) const
{
    return std::ranges::any_of(rows.Columns(), [&](const std::string& own) {
        return SameText(QString::fromStdString(own), column);
    });
}

QString SourceTable::Describe(const Record& row) const
{
    constexpr qsizetype kMostValues = 6;
    QStringList values;
    for (const std::string& column : rows.Columns()) {
        if (!row[column].IsNull() && values.size() < kMostValues)
            values.append(QString::fromStdString(column) + " = " + row[column].Text().simplified());
    }
    return QString("A row of %1 (%2)").arg(name, values.join(", "));
}

SourceDatabase::SourceDatabase(const QString& path, const QStringList& wanted,
                               const std::function<void()>& keepAlive)
    : mPath(path)
{
    try {
        if (IsJetFile(path))
            OpenJet(wanted, keepAlive);
        else
            OpenSQLite();
    } catch (const NoJetReader& refusal) {
        throw Refusal(refusal.Description() + " Nothing has been changed.");
    } catch (const Failure& failure) {
        throw Refusal(ShownPath(path) +
                      " could not be read. It may be damaged or incomplete, or not a database at all. " +
                      "Nothing has been changed.\n\n" + failure.Description());
    }
}

void SourceDatabase::OpenJet(const QStringList& wanted, const std::function<void()>& keepAlive)
{
    const JetFile file(mPath);
    mTableNames = file.TableNames();
    mDatabase = std::make_unique<Database>(":memory:", Database::Mode::Create);
    for (const QString& table : mTableNames) {
        if (wanted.contains(table, Qt::CaseInsensitive))
            file.CopyTable(table, *mDatabase, keepAlive);
        else
            file.CheckTable(table, keepAlive);
    }
}

void SourceDatabase::OpenSQLite()
{
    RequireSoundDatabase(mPath);
    mDatabase = std::make_unique<Database>(mPath, Database::Mode::ReadOnly);
    for (const Record& table : Execute("SELECT name FROM sqlite_schema WHERE type = 'table'"))
        mTableNames.append(table[0].Text());
}

void SourceDatabase::RequireTables(const QStringList& names, const QString& whatItShouldBe) const
{
    for (const QString& name : names) {
        if (!HasTable(name))
            throw Refusal(QString("%1 is not %2: it has no table %3. Nothing has been changed.")
                              .arg(ShownPath(mPath), whatItShouldBe, name));
    }
}

SourceTable SourceDatabase::Read(const QString& table, const QString& orderBy) const
{
    const QString order = orderBy.isEmpty() ? "" : " ORDER BY " + orderBy;
    return {table, Execute(QString("SELECT * FROM " + table + order).toStdString())};
}

} // namespace duzo::importing
