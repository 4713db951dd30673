#include "Confinement.h"

#include <QDir>

namespace duzo::restless {

bool LiesIn(const QString& path, const QString& folder)
{
    return (QDir::cleanPath(QDir(path).absolutePath()) + u'/').startsWith(folder + u'/');
}

} // namespace duzo::restless
