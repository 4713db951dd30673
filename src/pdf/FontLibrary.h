#pragma once

#include "pdf/FontMetrics.h"
#include "pdf/Types.h"

#include <QStringList>

#include <map>
#include <optional>

namespace duzo::pdf {

/// The folder of the metric files that ship with the program.
QString FontsFolder();

/// One face of a standard font family.
struct Face {
    Font family;
    bool bold = false;
    bool italic = false;

    /// The name that PDF knows it by, such as "Helvetica-BoldOblique".
    QStringView Name() const;
};

/// The fonts that documents can use: one for each metric file of a folder.
class FontLibrary {
public:
    const QString& Folder() const { return mFolder; }

    /// Takes the widths from another folder from now on, and keeps the list of fonts.
    void SetFolder(const QString& folder);

    /// Takes the list of fonts and their widths from a folder, unless it has no metric file.
    void Load(const QString& folder);

    /// Page content calls the first of these /F1, the second /F2, and so on.
    const QStringList& Names() const { return mNames; }

    /// The position in Names() of the face, or else of its family's plain face, or else of Helvetica.
    /// Without a face it is the first font.
    std::optional<int> Nearest(std::optional<Face> face) const;

    /// Read on first use. Throws when the font's file is missing or damaged.
    const FontMetrics& Metrics(const QString& name);

private:
    QString mFolder;
    QStringList mNames;
    std::map<QString, FontMetrics> mMetrics;
};

} // namespace duzo::pdf
