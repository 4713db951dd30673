#pragma once

#include <QColor>
#include <QWidget>

#include <vector>

namespace duzo {

/// What the colours of a grid's rows mean: a line of swatches, each with its caption.
class ColourKey : public QWidget {
public:
    struct Entry {
        QColor colour; ///< one of RowColour
        QString caption;
    };

    ColourKey(QWidget* parent, const QString& name, const std::vector<Entry>& entries);
};

} // namespace duzo
