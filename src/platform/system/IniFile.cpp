#include "platform/system/IniFile.h"

#include "platform/system/Files.h"
#include "platform/values/Failure.h"
#include "platform/values/Text.h"

#include <QFile>

namespace duzo {
namespace {

QStringList ReadLines(const QString& path)
{
    if (!QFile::exists(path))
        return {};
    QStringList lines = QString::fromUtf8(ReadFile(path)).remove(u'\r').split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void WriteLines(const QString& path, const QStringList& lines)
{
    WriteFileSafely(path, (lines.join(u'\n') + u'\n').toUtf8(), Readers::OwnerOnly());
}

/// The lines below a section's heading; first is 0 when there is no such section.
struct Section {
    qsizetype first = 0;
    qsizetype end = 0;
};

Section FindSection(const QStringList& lines, const QString& name)
{
    for (qsizetype heading = 0; heading < lines.size(); ++heading) {
        if (!SameText(lines[heading].trimmed(), "[" + name + "]"))
            continue;
        qsizetype end = heading + 1;
        while (end < lines.size() && !lines[end].trimmed().startsWith(u'['))
            ++end;
        return {heading + 1, end};
    }
    return {};
}

QString KeyOf(const QString& line)
{
    const QString key = line.contains(u'=') ? line.section(u'=', 0, 0).trimmed() : QString();
    return key.startsWith(u';') ? QString() : key;
}

qsizetype FindKey(const QStringList& lines, Section section, const QString& key)
{
    for (qsizetype line = section.first; line < section.end; ++line) {
        if (!key.isEmpty() && SameText(KeyOf(lines[line]), key))
            return line;
    }
    return -1;
}

} // namespace

QString IniFile::Read(const QString& section, const QString& key, const QString& otherwise) const
{
    const QStringList lines = ReadLines(mPath);
    const qsizetype line = FindKey(lines, FindSection(lines, section), key);
    return line < 0 ? otherwise : lines[line].section(u'=', 1).trimmed();
}

void IniFile::Write(const QString& section, const QString& key, const QString& value) const
{
    const QString entry = key + u'=' + value;
    if ((section + entry).contains(u'\n') || (section + entry).contains(u'\r'))
        throw Failure("A setting cannot hold a line break.");

    QStringList lines = ReadLines(mPath);
    const Section found = FindSection(lines, section);
    const qsizetype line = FindKey(lines, found, key);
    if (line >= 0 && lines[line] == entry)
        return;
    if (line >= 0)
        lines[line] = entry;
    else if (found.first > 0)
        lines.insert(found.end, entry);
    else
        lines << "[" + section + "]" << entry;
    WriteLines(mPath, lines);
}

void IniFile::Remove(const QString& section, const QString& key) const
{
    QStringList lines = ReadLines(mPath);
    const qsizetype line = FindKey(lines, FindSection(lines, section), key);
    if (line < 0)
        return;
    lines.removeAt(line);
    WriteLines(mPath, lines);
}

} // namespace duzo
