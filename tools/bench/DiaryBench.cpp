#include "Bench.h"

#include "support/harness/Harness.h"

#include <QMainWindow>
#include <QScrollBar>

namespace duzo::bench {
namespace {

constexpr int kRuns = 31;

class DiaryBench : public FirstRunTest {
protected:
    Window OpenDiary(int years)
    {
        OpenLargeBook(years);
        SkipStartUpQuestions();
        Launch();
        MainWindow().resize(1280, 800);
        const Window diary = Menu("Diary...");
        FinishPainting();
        return diary;
    }
};

struct DayTimes {
    Duration anotherDay;
    Duration markingDone;
};

DayTimes TimesOf(const Window& diary)
{
    auto& picker = diary.Control<DatePicker>("dtJobDate");
    auto& schedule = diary.Control<Grid>("grdSchedule");
    const auto anotherDay = [&] {
        picker.SetDate(picker.Date() == Today() ? Today().addDays(7) : Today());
        FinishPainting();
    };
    int row = 0;
    const auto markDone = [&] {
        schedule.PressButton(row++, "cmdDoneUnPaid");
        FinishPainting();
    };
    const auto doneJobs = [] { return CountRows("Diary WHERE Status IN " + kDoneJobs); };
    const auto doneBefore = doneJobs();
    const DayTimes times{.anotherDay = Median(anotherDay, kRuns), .markingDone = Median(markDone, kRuns)};
    EXPECT_GT(doneJobs() - doneBefore, kRuns / 2) << "The middle run marked no job as done";
    return times;
}

TEST_F(DiaryBench, TheDaysWork)
{
    const DayTimes oneYear = TimesOf(OpenDiary(1));
    const DayTimes tenYears = TimesOf(OpenDiary(10));
    const Duration empty = EmptyWindowTime();
    ReportRatio("diary: another day, against an empty window", tenYears.anotherDay, empty, 2);
    ReportRatio("diary: marking a job done, against an empty window", tenYears.markingDone, empty, 2);
    ReportRatio("diary: another day, ten years of history against one", tenYears.anotherDay,
                oneYear.anotherDay, 1.5);
    ReportRatio("diary: marking a job done, ten years against one", tenYears.markingDone, oneYear.markingDone,
                1.5);
}

/// Showing the grid's cells in a bare table, once. The cells are at hand already: the table is only filled
/// with them and shown.
std::function<Duration()> BareTableOf(const Grid& grid)
{
    auto texts = std::make_shared<std::vector<QStringList>>(grid.RowCount());
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (const int column : grid.ShownColumns())
            (*texts)[row] << grid.Text(row, column);
    }
    return [texts] {
        return TimeOf([&] {
            std::vector<QVariantList> rows;
            rows.reserve(texts->size());
            for (const QStringList& cells : *texts)
                rows.emplace_back(cells.begin(), cells.end());
            ShowInBareTable(std::move(rows));
        });
    };
}

TEST_F(DiaryBench, LoadingALongRange)
{
    const Window diary = OpenDiary(10).Click("optShowDuzoBetween");
    diary.Control<DatePicker>("dtFrom").SetDate(Today().addYears(-1));
    auto& schedule = diary.Control<Grid>("grdSchedule");

    const auto load = [&] {
        return TimeOf([&] {
            diary.Click("cmdList");
            FinishPainting();
        });
    };
    load(); // fills the grid whose cells the bare table shows
    const Comparison loading = InTurns(load, BareTableOf(schedule));
    const auto nextPage = [&] {
        schedule.verticalScrollBar()->triggerAction(QScrollBar::SliderPageStepAdd);
        FinishPainting();
    };
    const Duration scrolling = Median(nextPage, kRuns);

    ReportRatio(QString("diary: a year of %L1 rows, against a bare table").arg(schedule.RowCount()), loading,
                4);
    ReportRatio("diary: scrolling a page of that year, against an empty window", scrolling, EmptyWindowTime(),
                1);
}

} // namespace
} // namespace duzo::bench
