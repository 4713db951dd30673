#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

namespace duzo {

/// While it lives, a later start of the program that finds this database open can call this copy to the
/// front: `answer` then runs, in the event loop.
class SummonsListener {
public:
    SummonsListener(const QString& databasePath, std::function<void()> answer);
    ~SummonsListener();
    SummonsListener(const SummonsListener&) = delete;
    SummonsListener& operator=(const SummonsListener&) = delete;

private:
    std::unique_ptr<QLocalServer> mServer;
};

/// Calls the copy of the program that has this database open to the front, and lets it take the foreground
/// from this one. Whether a copy heard the call; it answers in its own time.
bool SummonHolderOf(const QString& databasePath);

/// Lets any other program of the user's take the foreground from this one, which the system would refuse it.
void LetAnotherComeForward();

} // namespace duzo
