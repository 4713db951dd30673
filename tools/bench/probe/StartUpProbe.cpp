// Preloaded into a program whose start-up is timed, so that the program needs no code for being measured.
// Once the main window has been painted, it prints the peak memory in kilobytes.

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {

void PrintPeakMemory()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QByteArrayList words = status.readAll().simplified().split(' ');
    std::fputs(words.value(words.indexOf("VmHWM:") + 1).constData(), stdout);
    std::fflush(stdout);
}

class PaintWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->inherits("QMainWindow")) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, PrintPeakMemory);
        }
        return false;
    }
};

void Watch()
{
    qApp->installEventFilter(new PaintWatcher(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Watch)
