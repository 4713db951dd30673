#pragma once

#include "support/harness/Harness.h"

namespace duzo::clients {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline Window OpenClient(ClientID client)
{
    return Do([=] { Navigate().OpenClient(client); });
}

/// Every value of a table, to tell whether anything in it has changed.
inline std::vector<Value> ContentsOf(const std::string& table)
{
    const RecordSet rows = ExecuteSQL("SELECT * FROM " + table);
    std::vector<Value> values;
    for (const Record& row : rows) {
        for (const std::string& column : rows.Columns())
            values.push_back(row[column]);
    }
    return values;
}

class ClientWindowTest : public ProgramTest {
protected:
    Value StoredOfClient(const std::string& column) const
    {
        return Stored("SELECT " + column + " FROM Clients WHERE Client_ID = ?", client);
    }

    const ClientID client = AddClient("Ng");
};

} // namespace duzo::clients
