#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace duzo::bench {

/// For each statement, by its text: the steps that SQLite's engine took in all its runs. Unlike a time, this
/// is the same on any machine, and unlike a query plan it shows an index that is read from end to end.
using StatementWork = std::map<std::string, std::int64_t>;

/// Counts the work of the connections that are opened while it lives.
class ConnectionWatch {
public:
    ConnectionWatch();
    ~ConnectionWatch();
    ConnectionWatch(const ConnectionWatch&) = delete;
    ConnectionWatch& operator=(const ConnectionWatch&) = delete;

    StatementWork WorkDuring(const std::function<void()>& action) const;
};

} // namespace duzo::bench
