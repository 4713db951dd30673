#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace duzo {

/// Where a failure is caught: the window that holds `source`, in a procedure such as "cmdSave_Click".
using FailureReporter =
    std::function<void(const QString& window, const QString& procedure, const std::exception& failure)>;

/// Until a program sets its own, a failure is shown in a plain message box. Gives the former one.
FailureReporter SetFailureReporter(FailureReporter reporter);

/// The door by which an event enters the program: runs the work, and reports a failure once, after all
/// that it had open was rolled back. False when it failed. Nothing is ever thrown through Qt.
bool Guarded(const QWidget* source, const QString& procedure, const std::function<void()>& work);

/// Deletes an object once no handler is running any more, so that none finds its window gone.
void DeleteWhenIdle(QObject* object);

enum class Origin { Code, User };

template <class Signature>
class Event;

/// Something that happens to a control. With a bool result it is a check: a handler refuses by
/// returning false.
template <class Result, class... Arguments>
class Event<Result(Arguments...)> {
public:
    using Handler = std::function<Result(Arguments...)>;

    Event(const QWidget* source, const char* name) : mSource(source), mName(name) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Connect(Handler handler) { mHandlers.push_back(std::move(handler)); }
    bool IsHandled() const { return !mHandlers.empty(); }

    /// For a change made by our own code: a failure goes on to the caller, and stops its command too.
    /// False when a handler refused.
    bool Raise(Arguments... arguments) const
    {
        for (std::size_t i = 0; i < mHandlers.size(); ++i) {
            if constexpr (std::is_void_v<Result>)
                mHandlers[i](arguments...);
            else if (!mHandlers[i](arguments...))
                return false;
        }
        return true;
    }

    /// For what Qt tells us the user did: a failure is reported here. False when refused or failed.
    bool RaiseGuarded(Arguments... arguments) const
    {
        bool accepted = true;
        return !IsHandled() || (Guarded(mSource, mSource->objectName() + "_" + mName,
                                        [&] { accepted = Raise(arguments...); }) &&
                                accepted);
    }

    /// Raise when our own code made the change, RaiseGuarded when the user did.
    bool RaiseFrom(Origin origin, Arguments... arguments) const
    {
        return origin == Origin::Code ? Raise(arguments...) : RaiseGuarded(arguments...);
    }

private:
    const QWidget* mSource;
    const char* mName;
    std::vector<Handler> mHandlers;
};

} // namespace duzo
