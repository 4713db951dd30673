#include "User.h"

#include "Journal.h"
#include "StrayWindows.h"
#include "platform/widgets/Workspace.h"

#include <QMainWindow>
#include <QMenuBar>

namespace duzo::restless {
namespace {

/// Most windows, and most of the money, lie behind a few menu items.
int WeightOf(const QAction& command)
{
    static const QHash<QString, int> weights{
        {"mnuClients", 16},     {"mnuDiary", 12},        {"mnuInvoicesList", 10},
        {"mnuPaymentsList", 6}, {"mnuQuotes", 6},        {"mnuAddClient", 4},
        {"mnuDuzo", 3},         {"mnuPurchasesList", 3}, {"mnuBanking", 2},
    };
    return weights.value(command.objectName(), 1);
}

void CollectCommands(const QWidget& menu, Moves& moves)
{
    for (QAction* action : menu.actions()) {
        if (!action->isEnabled() || action->isSeparator())
            continue;
        if (QMenu* submenu = action->menu()) {
            emit submenu->aboutToShow();
            CollectCommands(*submenu, moves);
            continue;
        }
        moves.push_back({action->objectName(), WeightOf(*action), [action] {
                             NoteStep("menu: " + Quoted(action->text()));
                             NoteCommand(action->objectName());
                             Do([action] { action->trigger(); });
                         }});
    }
}

} // namespace

void User::TakeStep()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return UsePopup(*popup, mDice);

    Form* front = Form::Front();
    Moves moves = front ? MovesIn(*front, mDice) : Moves();
    if (!front || !front->isModal())
        std::ranges::move(MainWindowMoves(), std::back_inserter(moves));
    const int boredom = 1 + StayIn(Window(front).Name()) / 3;
    for (Move& move : moves)
        move.weight *= move.leaves ? boredom : 1;
    MakeOneOf(moves);
}

int User::StayIn(const QString& window)
{
    std::erase_if(mStays, [](const auto& stay) { return !IsOpen(stay.first); });
    return ++mStays[window];
}

Moves User::MainWindowMoves()
{
    const int windows = Workspace::Current() ? Workspace::Current()->count() : 0;
    return {
        {"menus", 3, [this] { UseMenus(); }, true},
        {"turn to a window", std::min(windows, 3), [this] { TurnToAnyWindow(); }, true},
        {"close a window", windows * windows / 2, [this] { CloseAnyWindow(); }},
    };
}

// Each round has its own likings, so that some go far down roads that are long. Repeating dulls them.
int User::AppealOf(const Move& move)
{
    if (move.leaves)
        return move.weight * 12;
    if (!mLikings.contains(move.name))
        mLikings[move.name] = mDice.OneOf(std::array{6, 24, 24, 24, 160});
    return move.weight * std::max(1, mLikings[move.name] * 2 / (4 + mTimesMade.value(move.name)));
}

void User::MakeOneOf(const Moves& moves)
{
    std::vector<int> limits;
    int total = 0;
    for (const Move& move : moves)
        limits.push_back(total += AppealOf(move));
    const Move& move = moves[std::ranges::lower_bound(limits, mDice.Between(1, total)) - limits.begin()];
    ++mTimesMade[move.name];
    move.make();
}

void User::UseMenus()
{
    Moves commands = StrayWindows();
    CollectCommands(*mHarness.MainWindow().menuBar(), commands);
    MakeOneOf(commands);
}

void User::TurnToAnyWindow()
{
    Workspace* workspace = Workspace::Current();
    const int tab = mDice.Between(0, workspace->count() - 1);
    NoteStep("turn to the window " + Quoted(workspace->tabText(tab)));
    Do([=] { workspace->setCurrentIndex(tab); });
}

void User::CloseAnyWindow()
{
    Workspace* workspace = Workspace::Current();
    const int tab = mDice.Between(0, workspace->count() - 1);
    NoteStep("close the window " + Quoted(workspace->tabText(tab)));
    Do([=] { emit workspace->tabCloseRequested(tab); });
}

} // namespace duzo::restless
