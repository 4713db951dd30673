#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace duzo {
class Database;
}

/// Brings a database up to date. The version can be lowered by hand and by a conversion, so all of this is
/// run again on full, live data: it adds what is missing and overwrites nothing that the user set.
namespace duzo::modUpgrader {

/// Makes the tables, columns, indexes and settings rows that the file lacks. Writes nothing when it has all.
void CompleteSchema(Database& database);

/// Runs the steps of every version above the stored one, each with its new version in one transaction.
/// The scheduler lies above this folder, so its step is handed in.
void Initialize(const std::function<void()>& realignNextVisits);

/// The next start runs the steps above this version, again if need be; with none, all of them.
void SetDatabaseVersion(std::optional<std::int64_t> version);

} // namespace duzo::modUpgrader
