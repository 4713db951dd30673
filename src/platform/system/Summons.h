#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace duzo {

/// While it lives, a later start of the program that finds this database open can call this copy to the
/// front: `answer` then runs, in the event loop, once the call has ended. When it ends, a call that is still
/// on the line is hung up on, unanswered.
class SummonsListener {
public:
    SummonsListener(const QString& databasePath, std::function<void()> answer);
    ~SummonsListener();
    SummonsListener(const SummonsListener&) = delete;
    SummonsListener& operator=(const SummonsListener&) = delete;

private:
    std::unique_ptr<QLocalServer> mServer;
};

/// A call to the copy of the program that has this database open. That copy comes to the front when the call
/// ends, and may then take the foreground from this one; so whatever this one says meanwhile stays in sight.
class Summons {
public:
    explicit Summons(const QString& databasePath);
    ~Summons();
    Summons(const Summons&) = delete;
    Summons& operator=(const Summons&) = delete;

    /// Whether a copy heard the call; it answers in its own time.
    bool Heard() const;
    /// Whether the copy is on the line still: one that has ended, or has stopped answering, has hung up.
    bool StillHeard();

private:
    std::unique_ptr<QLocalSocket> mSocket;
};

/// Calls the copy of the program that has this database open to the front at once. Whether a copy heard it.
bool SummonHolderOf(const QString& databasePath);

/// Lets any other program of the user's take the foreground from this one, which the system would refuse it.
void LetAnotherComeForward();

} // namespace duzo
