#include "Journal.h"

#include <iostream>

namespace duzo::restless {
namespace {

void WriteLine(const QString& line)
{
    std::cout << qUtf8Printable(line) << std::endl;
}

} // namespace

void NoteStep(const QString& what)
{
    static int number = 0;
    WriteLine(kStepMark + QString::number(++number) + ": " + what);
}

void Note(const QString& what)
{
    WriteLine("  " + what);
}

void NoteWindow(const QString& name)
{
    WriteLine(kWindowMark + name);
}

void NoteCommand(const QString& name)
{
    WriteLine(kCommandMark + name);
}

void NoteUnconfined(const QString& why)
{
    WriteLine(kUnconfinedMark + why);
}

void ReportFault(const QString& what)
{
    WriteLine("FAULT: " + what.left(600));
    std::_Exit(EXIT_FAILURE);
}

QString Quoted(const QString& text)
{
    constexpr int kShown = 90;
    const QString start = '"' + text.left(kShown).replace(u'\n', "\\n").replace(u'\r', "\\r") + '"';
    return text.size() <= kShown ? start : start + QString("... (%1 characters)").arg(text.size());
}

} // namespace duzo::restless
