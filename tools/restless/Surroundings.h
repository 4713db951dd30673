#pragma once

#include "Texts.h"
#include "platform/widgets/Messages.h"
#include "standin/StandInMailServer.h"
#include "standin/StandInServer.h"

namespace duzo::restless {

void RequireNoOpenTransaction();

/// All that the program meets outside its windows, for as long as this lives: questions are answered at
/// random, nothing is printed, no file is written outside the temporary folder, and there may be a server.
class Surroundings : public QObject {
public:
    Surroundings(Dice& dice, const QString& home, bool withServer);

private:
    /// Notes each window that is shown.
    bool eventFilter(QObject* watched, QEvent* event) override;

    void StartServers();
    Answer AnswerTo(const Message& message);
    /// Gives the answer, or cancels.
    std::optional<QString> Reply(const QString& question, const QString& answer);

    Dice& mDice;
    std::optional<standin::StandInServer> mServer;
    std::optional<standin::StandInMailServer> mMailServer;
    std::vector<Replacement> mReplacements;
};

} // namespace duzo::restless
