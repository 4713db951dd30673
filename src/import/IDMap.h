#pragma once

#include "platform/sql/Value.h"

#include <QHash>

namespace duzo::importing {

/// What the rows of an old table have become, by their old keys. Keys compare as text, without regard to
/// case, and NULL is the key of nothing.
template <class Item>
class IDMap {
public:
    bool Has(const Value& oldKey) const { return mItems.contains(oldKey.Text().toLower()); }

    void Set(const Value& oldKey, Item item)
    {
        if (!oldKey.IsNull())
            mItems.insert(oldKey.Text().toLower(), std::move(item));
    }

    Item LookUpNewId(const Value& oldKey, const Item& otherwise = {}) const
    {
        return mItems.value(oldKey.Text().toLower(), otherwise);
    }

private:
    QHash<QString, Item> mItems;
};

} // namespace duzo::importing
