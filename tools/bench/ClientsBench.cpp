#include "Bench.h"
#include "support/harness/Harness.h"

namespace duzo::bench {
namespace {

using ClientsBench = ProgramTest;

/// From the command to the painted window.
Duration TimeToOpen(const Work& open)
{
    return MedianOf([&] {
        const Duration time = TimeOf([&] {
            open();
            FinishPainting();
        });
        Front().Click("cmdClose");
        FinishPainting();
        return time;
    });
}

TEST_F(ClientsBench, OpeningTheListAndAClient)
{
    OpenLargeBook();
    const Duration yardstick = EmptyWindowTime();
    ReportRatio("clients: the list, against an empty window",
                TimeToOpen([] { Menu("Clients", "Clients..."); }), yardstick, 4);

    const auto timeOfClient = [](int number) {
        return TimeToOpen([=] { Do([=] { Navigate().OpenClient(ClientID(number)); }); });
    };
    ReportRatio("clients: ten years of a client, against an empty window", timeOfClient(1), yardstick, 4);
    ReportRatio("clients: ten years of three sites, against an empty window", timeOfClient(10), yardstick, 4);
}

} // namespace
} // namespace duzo::bench
