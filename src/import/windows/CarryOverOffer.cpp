#include "import/windows/CarryOverOffer.h"

#include "core/windows/frmStartUp.h"
#include "import/modCarryOver.h"
#include "platform/sql/DatabaseFiles.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/widgets/Messages.h"

namespace duzo::importing {
namespace {

CarriedOver CarryOverWithProgress(const QString& path)
{
    frmStartUp progress;
    return CarryOver(path, [&](qint64 done, qint64 total) { progress.Show(done, total); });
}

/// A list too long for a message goes into a file beside the original.
QString OmissionsText(const CarriedOver& result)
{
    constexpr qsizetype kMostLines = 15;
    QString text = result.omissions.mid(0, kMostLines).join(u'\n');
    if (result.omissions.size() > kMostLines) {
        const QString listFile = result.keptAs + ".txt";
        WriteFileSafely(listFile, QString(result.omissions.join(u'\n') + u'\n').toUtf8());
        text += "\n... and more. The whole list is in " + ShownPath(listFile);
    }
    return "\n\nThis program has no place for the following, which only the original holds:\n" + text;
}

} // namespace

std::optional<QString> CarryOverIfJet(const QString& path)
{
    if (!IsJetFile(path))
        return path;
    if (!Confirm(ShownPath(path) +
                 " is in an earlier database format. Its records can be carried over into a new database, "
                 "and the original file is kept beside it, unchanged.\n\nCarry the records over now?"))
        return std::nullopt;

    const CarriedOver result = CarryOverWithProgress(path);
    Inform("Your records have been carried over. The original file is kept as " + ShownPath(result.keptAs) +
           (result.omissions.isEmpty() ? QString() : OmissionsText(result)));
    return path;
}

} // namespace duzo::importing
