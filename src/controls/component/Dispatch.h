#pragma once

#include <QMetaMethod>
#include <QVariant>

#include <functional>

// A host links no control, so it reaches their members and events by name.
// An unknown name or an unsuitable value throws Failure, as does a member that fails.

namespace duzo::controls {

QVariant Get(const QObject* control, const char* property);
void Let(QObject* control, const char* property, const QVariant& value);

/// Calls the method that takes this many arguments, and returns its result.
QVariant Invoke(QObject* control, const char* method, QVariantList arguments);

template <class... Arguments>
QVariant Call(QObject* control, const char* method, const Arguments&... arguments)
{
    return Invoke(control, method, (QVariantList() << ... << QVariant(arguments)));
}

/// An event while it is being raised.
class ControlEvent {
public:
    ControlEvent(const QMetaMethod& signal, void** values) : mSignal(signal), mValues(values) {}

    /// An argument by its place. Assigning to one that is passed by reference answers the control.
    template <class T>
    T& Argument(int index) const
    {
        return *static_cast<T*>(AddressOf(index, QMetaType::fromType<T>()));
    }

    /// The event as a line for a log, such as "RowMoved(2, 4)".
    QString ToText() const;

private:
    QMetaType TypeOf(int index) const;
    void* AddressOf(int index, QMetaType type) const;

    QMetaMethod mSignal;
    void** mValues;
};

using EventHandler = std::function<void(const ControlEvent&)>;

/// Runs the handler inside each event of that name, for as long as the control lives.
void OnEvent(QObject* control, const char* event, EventHandler handler);

/// The same for all the events that the control has beyond those of any widget.
void OnEveryEvent(QObject* control, const EventHandler& handler);

} // namespace duzo::controls
