#include "pdf/FontLibrary.h"

#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/Paths.h"
#include "platform/values/Failure.h"

#include <QDir>

namespace duzo::pdf {
namespace {

constexpr QStringView kEnding = u".afm";

QFileInfoList MetricFilesIn(const QString& folder)
{
    const QDir directory(folder);
    if (!directory.exists() || !directory.isReadable())
        throw Failure(QString("The folder of font metric files, %1, cannot be read.").arg(ShownPath(folder)));
    QFileInfoList files = directory.entryInfoList(QDir::Files, QDir::Name);
    files.removeIf(
        [](const QFileInfo& file) { return !file.filePath().contains(kEnding, Qt::CaseInsensitive); });
    return files;
}

QString FontNameOf(const QFileInfo& file)
{
    QString name = file.fileName();
    name.chop(kEnding.size());
    return name;
}

FontMetrics ReadMetrics(const QString& folder, const QString& name)
{
    for (const QFileInfo& file : MetricFilesIn(folder)) {
        if (FontNameOf(file) != name)
            continue;
        const QByteArray contents = ReadFile(file.filePath());
        try {
            return FontMetrics(contents);
        } catch (const Failure& error) {
            throw Failure(QString("The font metric file %1 is damaged. %2")
                              .arg(ShownPath(file.filePath()), error.Description()));
        }
    }
    throw Failure(QString("There is no metric file for the font %1 in %2.").arg(name, ShownPath(folder)));
}

} // namespace

QString FontsFolder()
{
    return InstallFolder() + "/Fonts";
}

QStringView Face::Name() const
{
    static constexpr QStringView names[][4] = {
        {u"Helvetica", u"Helvetica-Oblique", u"Helvetica-Bold", u"Helvetica-BoldOblique"},
        {u"Courier", u"Courier-Oblique", u"Courier-Bold", u"Courier-BoldOblique"},
        {u"Times-Roman", u"Times-Italic", u"Times-Bold", u"Times-BoldItalic"},
        {u"Symbol", u"Symbol-Oblique", u"Symbol-Bold", u"Symbol-BoldOblique"},
        {u"ZapfDingbats", u"ZapfDingbats-Oblique", u"ZapfDingbats-Bold", u"ZapfDingbats-BoldOblique"},
    };
    return names[int(family)][(bold ? 2 : 0) + (italic ? 1 : 0)];
}

void FontLibrary::SetFolder(const QString& folder)
{
    mFolder = folder;
    mMetrics.clear();
}

void FontLibrary::Load(const QString& folder)
{
    const QFileInfoList files = MetricFilesIn(folder);
    if (files.isEmpty())
        return;
    SetFolder(folder);
    mNames.clear();
    for (const QFileInfo& file : files)
        mNames.append(FontNameOf(file));
    mNames.sort();
}

std::optional<int> FontLibrary::Nearest(std::optional<Face> face) const
{
    if (!face)
        return mNames.isEmpty() ? std::nullopt : std::optional(0);
    for (const Face candidate : {*face, Face{face->family}, Face{Font::Arial}}) {
        if (const auto position = mNames.indexOf(candidate.Name()); position >= 0)
            return int(position);
    }
    return std::nullopt;
}

const FontMetrics& FontLibrary::Metrics(const QString& name)
{
    auto known = mMetrics.find(name);
    if (known == mMetrics.end())
        known = mMetrics.emplace(name, ReadMetrics(mFolder, name)).first;
    return known->second;
}

} // namespace duzo::pdf
