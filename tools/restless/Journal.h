#pragma once

#include <QString>

// What a round writes to its standard output, line by line and at once, so that a crash loses none of it.

namespace duzo::restless {

inline constexpr auto kStepMark = "step ";
inline constexpr auto kWindowMark = "  shows ";
inline constexpr auto kCommandMark = "  runs ";
inline constexpr auto kUnconfinedMark = "unconfined: ";

/// Called before the step is taken.
void NoteStep(const QString& what);
/// What came of it.
void Note(const QString& what);
void NoteWindow(const QString& name);
void NoteCommand(const QString& name);
/// Why the system does not hold the round to its folder, and keep it from starting programs.
void NoteUnconfined(const QString& why);

/// Ends the round, and its process, as failed.
[[noreturn]] void ReportFault(const QString& what);

/// A text as it can stand in a line of the journal.
QString Quoted(const QString& text);

} // namespace duzo::restless
