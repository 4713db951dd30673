#include "controls/component/Dispatch.h"

#include "platform/values/Failure.h"

#include <QMetaProperty>

#include <vector>

namespace duzo::controls {
namespace {

Failure NoSuchMember(const QObject* control, const char* name)
{
    return Failure(QString("%1 has no member %2 that can be used in this way.")
                       .arg(control->metaObject()->className(), name));
}

Failure TypeMismatch(const char* member)
{
    return Failure(QString("%1 was given a value of the wrong type.").arg(member));
}

QMetaProperty FindProperty(const QObject* control, const char* name)
{
    const QMetaObject* type = control->metaObject();
    const int index = type->indexOfProperty(name);
    if (index < 0)
        throw NoSuchMember(control, name);
    return type->property(index);
}

template <class Test>
QMetaMethod FindMethod(const QObject* control, const char* name, Test fits)
{
    const QMetaObject* type = control->metaObject();
    for (int index = type->methodCount() - 1; index >= 0; --index) {
        const QMetaMethod method = type->method(index);
        if (method.name() == name && fits(method))
            return method;
    }
    throw NoSuchMember(control, name);
}

/// Where a method that takes or returns the given type finds the value.
void* AddressAs(QMetaType type, QVariant& value)
{
    return type.id() == QMetaType::QVariant ? &value : value.data();
}

/// Receives a signal of any signature, which no slot known at compile time could.
class EventSink : public QObject {
public:
    EventSink(QObject* control, const QMetaMethod& signal, EventHandler handler)
        : QObject(control), mSignal(signal), mHandler(std::move(handler))
    {
        QMetaObject::connect(control, signal.methodIndex(), this, staticMetaObject.methodCount(),
                             Qt::DirectConnection);
    }

    int qt_metacall(QMetaObject::Call call, int index, void** values) override
    {
        index = QObject::qt_metacall(call, index, values);
        if (index != 0 || call != QMetaObject::InvokeMetaMethod)
            return index;
        mHandler(ControlEvent(mSignal, values));
        return -1;
    }

private:
    QMetaMethod mSignal;
    EventHandler mHandler;
};

bool IsSignal(const QMetaMethod& method)
{
    return method.methodType() == QMetaMethod::Signal;
}

} // namespace

QVariant Get(const QObject* control, const char* property)
{
    return FindProperty(control, property).read(control);
}

void Let(QObject* control, const char* property, const QVariant& value)
{
    const QMetaProperty found = FindProperty(control, property);
    if (!found.isWritable())
        throw NoSuchMember(control, property);
    if (!found.write(control, value))
        throw TypeMismatch(property);
}

QVariant Invoke(QObject* control, const char* method, QVariantList arguments)
{
    const QMetaMethod found = FindMethod(control, method, [&](const QMetaMethod& candidate) {
        return !IsSignal(candidate) && candidate.parameterCount() == arguments.size();
    });

    const QMetaType resultType = found.returnMetaType();
    const bool resultIsTyped = resultType.id() != QMetaType::Void && resultType.id() != QMetaType::QVariant;
    QVariant result = resultIsTyped ? QVariant(resultType) : QVariant();

    std::vector<void*> values{AddressAs(resultType, result)};
    for (int index = 0; index < arguments.size(); ++index) {
        const QMetaType type = found.parameterMetaType(index);
        if (type.id() != QMetaType::QVariant && !arguments[index].convert(type))
            throw TypeMismatch(method);
        values.push_back(AddressAs(type, arguments[index]));
    }
    control->qt_metacall(QMetaObject::InvokeMetaMethod, found.methodIndex(), values.data());
    return result;
}

QString ControlEvent::ToText() const
{
    QStringList arguments;
    for (int index = 0; index < mSignal.parameterCount(); ++index)
        arguments << QVariant(TypeOf(index), mValues[index + 1]).toString();
    return QString("%1(%2)").arg(mSignal.name(), arguments.join(", "));
}

QMetaType ControlEvent::TypeOf(int index) const
{
    // A reference has no metatype of its own.
    return QMetaType::fromName(mSignal.parameterTypeName(index).replace('&', ""));
}

void* ControlEvent::AddressOf(int index, QMetaType type) const
{
    if (TypeOf(index) != type)
        throw Failure(QString("%1 has no such argument.").arg(mSignal.name()));
    return mValues[index + 1];
}

void OnEvent(QObject* control, const char* event, EventHandler handler)
{
    new EventSink(control, FindMethod(control, event, IsSignal), std::move(handler));
}

void OnEveryEvent(QObject* control, const EventHandler& handler)
{
    const QMetaObject* type = control->metaObject();
    for (int index = 0; index < type->methodCount(); ++index) {
        const QMetaMethod method = type->method(index);
        if (IsSignal(method) && QChar(method.name().front()).isUpper()) // Qt's own start in lower case
            new EventSink(control, method, handler);
    }
}

} // namespace duzo::controls
