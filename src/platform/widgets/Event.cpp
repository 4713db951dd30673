#include "platform/widgets/Event.h"

#include "platform/values/Failure.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Messages.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace duzo {
namespace {

FailureReporter failureReporter = [](const QString&, const QString&, const std::exception& failure) {
    Alert(ErrorText(failure));
};

int runningHandlers = 0;
std::vector<QPointer<QObject>> doomed;

void DeleteTheDoomed()
{
    while (runningHandlers == 0 && !doomed.empty()) {
        const QPointer<QObject> object = doomed.back();
        doomed.pop_back();
        delete object.data();
    }
}

void ScheduleDeletion()
{
    if (runningHandlers == 0 && !doomed.empty())
        QTimer::singleShot(0, qApp, DeleteTheDoomed);
}

QString WindowNameOf(const QWidget* widget)
{
    if (const Form* form = Form::Holding(widget))
        return form->objectName();
    return widget ? widget->window()->objectName() : QApplication::applicationName();
}

} // namespace

FailureReporter SetFailureReporter(FailureReporter reporter)
{
    return std::exchange(failureReporter, std::move(reporter));
}

bool Guarded(const QWidget* source, const QString& procedure, const std::function<void()>& work)
{
    const QString window = WindowNameOf(source);
    ++runningHandlers;
    const auto leave = qScopeGuard([] {
        --runningHandlers;
        ScheduleDeletion();
    });
    try {
        work();
        return true;
    } catch (const Refusal& refusal) {
        Refuse(refusal.Description());
    } catch (const std::exception& failure) {
        failureReporter(window, procedure, failure);
    }
    return false;
}

void DeleteWhenIdle(QObject* object)
{
    doomed.emplace_back(object);
    ScheduleDeletion();
}

} // namespace duzo
