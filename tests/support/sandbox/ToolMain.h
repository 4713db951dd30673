#pragma once

#include <QStringList>

namespace duzo {

/// The body of main() for a developer's tool whose items are written as tests, so that they can use the
/// fixtures. It runs those whose "Fixture.Name" holds one of the words, in any case (all, without words), and
/// prints nothing of its own but their failures. Gives the exit code.
int RunToolItems(const QStringList& words);

} // namespace duzo
