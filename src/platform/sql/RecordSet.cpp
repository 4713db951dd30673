#include "platform/sql/RecordSet.h"

#include "platform/values/Failure.h"

namespace duzo {

const Value& Record::operator[](int column) const
{
    const std::size_t width = mResult->columns->size();
    const auto index = static_cast<std::size_t>(column);
    if (index >= width || mRow * width + index >= mResult->values.size())
        throw Failure(QString("The result has no column %1 in row %2.").arg(column).arg(mRow));
    return mResult->values[mRow * width + index];
}

const Value& Record::operator[](std::string_view column) const
{
    int index = 0;
    for (const std::string& name : *mResult->columns) {
        if (name.size() == column.size() && qstrnicmp(name.data(), column.data(), name.size()) == 0)
            return (*this)[index];
        ++index;
    }
    throw Failure(QString::fromStdString("The result has no column named " + std::string(column) + "."));
}

} // namespace duzo
