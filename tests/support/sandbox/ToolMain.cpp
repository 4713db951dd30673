#include "support/sandbox/ToolMain.h"

#include "support/sandbox/Sandbox.h"

#include <iostream>

namespace duzo {
namespace {

class FailuresOnly : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& item) override
    {
        mItem = std::string(item.test_suite_name()) + '.' + item.name();
    }

    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (result.failed())
            std::cerr << "FAILED " << mItem << '\n' << result << '\n';
    }

    std::string mItem;
};

QStringList ItemsNamedBy(const QStringList& words)
{
    QStringList names;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int suite = 0; suite < all.total_test_suite_count(); ++suite) {
        const testing::TestSuite& fixture = *all.GetTestSuite(suite);
        for (int item = 0; item < fixture.total_test_count(); ++item) {
            const QString name = QString(fixture.name()) + '.' + fixture.GetTestInfo(item)->name();
            const auto holds = [&](const QString& word) { return name.contains(word, Qt::CaseInsensitive); };
            if (words.isEmpty() || std::ranges::any_of(words, holds))
                names << name;
        }
    }
    return names;
}

} // namespace

int RunToolItems(const QStringList& words)
{
    const QStringList items = ItemsNamedBy(words);
    if (items.isEmpty()) {
        std::cerr << "Nothing has such a name. There are:\n"
                  << qPrintable(ItemsNamedBy({}).join('\n')) << '\n';
        return 2;
    }
    GTEST_FLAG_SET(filter, items.join(':').toStdString());
    testing::InitGoogleMock();

    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailuresOnly);
    return RUN_ALL_TESTS();
}

} // namespace duzo
