#include "StatementWork.h"

#include <QScopedValueRollback>

#include <sqlite3.h>

namespace duzo::bench {
namespace {

StatementWork* tally = nullptr;

int CountRun(unsigned, void*, void* finished, void*)
{
    auto* statement = static_cast<sqlite3_stmt*>(finished);
    const int steps = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, /*resetFlg=*/1);
    if (const char* sql = sqlite3_sql(statement); sql && tally)
        (*tally)[sql] += steps;
    return 0;
}

int Watch(sqlite3* connection, char**, const sqlite3_api_routines*)
{
    return sqlite3_trace_v2(connection, SQLITE_TRACE_PROFILE, CountRun, nullptr);
}

} // namespace

ConnectionWatch::ConnectionWatch()
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(Watch));
}

ConnectionWatch::~ConnectionWatch()
{
    sqlite3_reset_auto_extension();
}

StatementWork ConnectionWatch::WorkDuring(const std::function<void()>& action) const
{
    StatementWork work;
    const QScopedValueRollback counting(tally, &work);
    action();
    return work;
}

} // namespace duzo::bench
