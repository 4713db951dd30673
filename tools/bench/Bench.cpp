#include "Bench.h"

#include "platform/system/Folders.h"

#include <QApplication>
#include <QProcess>
#include <QTableView>

namespace duzo::bench {
namespace {

using Clock = std::chrono::steady_clock;

class BareModel : public QAbstractTableModel {
public:
    explicit BareModel(std::vector<QVariantList> rows) : mRows(std::move(rows)) {}

    int rowCount(const QModelIndex&) const override { return static_cast<int>(mRows.size()); }
    int columnCount(const QModelIndex&) const override { return static_cast<int>(mRows.at(0).size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? mRows[index.row()][index.column()] : QVariant();
    }

private:
    std::vector<QVariantList> mRows;
};

void PrintLine(const QString& name, const QString& figure, const QString& limit, bool met)
{
    std::printf("%-74s %10s  limit %-32s %s\n", qPrintable(name), qPrintable(figure), qPrintable(limit),
                met ? "ok" : "SLOW");
    std::fflush(stdout);
    gMissedALimit |= !met;
}

QString InMilliseconds(Duration time)
{
    return QString::number(time.count(), 'f', time.count() < 10 ? 2 : 1) + " ms";
}

} // namespace

Duration TimeOf(const Work& work)
{
    const auto start = Clock::now();
    work();
    return Clock::now() - start;
}

Duration MiddleOf(std::vector<Duration> times)
{
    std::ranges::sort(times);
    return times[times.size() / 2];
}

Duration MedianOf(const std::function<Duration()>& measure, int runs)
{
    std::vector<Duration> times(runs);
    std::ranges::generate(times, measure);
    return MiddleOf(std::move(times));
}

Duration Median(const Work& work, int runs)
{
    return MedianOf([&] { return TimeOf(work); }, runs);
}

Duration Median(const Work& prepare, const Work& work, int runs)
{
    const auto measure = [&] {
        prepare();
        return TimeOf(work);
    };
    return MedianOf(measure, runs);
}

Comparison InTurns(const std::function<Duration()>& measure, const std::function<Duration()>& yardstick,
                   int runs)
{
    std::vector<Duration> times, yardsticks;
    for (int run = 0; run < runs; ++run) {
        yardsticks.push_back(yardstick());
        times.push_back(measure());
    }
    return {MiddleOf(times), MiddleOf(yardsticks)};
}

// A change asks for a layout, and the layout for a repaint.
void FinishPainting()
{
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

void ReportRatio(const QString& name, Duration time, Duration yardstick, double limit)
{
    const QString allowed = QString("%1 (%2 x %3)")
                                .arg(InMilliseconds(yardstick * limit), QString::number(limit, 'g', 3),
                                     InMilliseconds(yardstick));
    PrintLine(name, InMilliseconds(time), allowed, time <= yardstick * limit);
}

void ReportRatio(const QString& name, Comparison times, double limit)
{
    ReportRatio(name, times.time, times.yardstick, limit);
}

void ReportFigure(const QString& name, double figure, double limit, const QString& unit)
{
    PrintLine(name, QString::number(figure, 'f', 1) + ' ' + unit, QString::number(limit) + ' ' + unit,
              figure <= limit);
}

StartUp MeasureStartUp(const QString& program)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", InstallFolder() + "/libstart-up-probe.so");
    QProcess process;
    process.setProcessEnvironment(environment);

    const Duration time = TimeOf([&] {
        process.start(InstallFolder() + '/' + program, QStringList());
        EXPECT_TRUE(process.waitForReadyRead(60'000))
            << program << " painted no main window. " << process.readAllStandardError().toStdString();
    });
    const double kilobytes = process.readAllStandardOutput().toDouble();
    process.kill();
    process.waitForFinished();
    return {time, kilobytes / 1024};
}

Duration EmptyWindowTime()
{
    return MedianOf([] { return MeasureStartUp("empty-window").time; }, 7);
}

void ShowInBareTable(std::vector<QVariantList> rows)
{
    BareModel model(std::move(rows));
    QTableView view;
    view.setModel(&model);
    view.resize(1200, 700);
    view.show();
    FinishPainting();
}

} // namespace duzo::bench
