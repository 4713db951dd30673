#pragma once

#include "platform/sql/Database.h"

namespace duzo {

/// A database of the older program, as an SQLite file with all of its tables and no rows.
class OldBook {
public:
    /// In the folder in which the conversion window starts.
    explicit OldBook(const QString& name = "FSEData.MDB");

    const QString& Path() const { return mPath; }

    /// Add("tblTrailers (TrailerID, TrailerIdent)", "(1, 'Sam'), (2, 'Kim')").
    void Add(const std::string& tableAndColumns, const std::string& rows);
    void Execute(const std::string& sql) { mDatabase.Execute(sql); }

private:
    QString mPath;
    Database mDatabase;
};

} // namespace duzo
