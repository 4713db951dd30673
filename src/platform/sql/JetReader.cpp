#include "platform/sql/JetReader.h"

#include <QFileInfo>

namespace duzo {

using namespace std::chrono_literals;

JetReader::JetReader(const QString& path) : JetReader(path, 10s + 1s * (QFileInfo(path).size() / (1 << 20)))
{}

} // namespace duzo
