#include "platform/widgets/ColourKey.h"

#include "platform/widgets/Controls.h"
#include "platform/widgets/Look.h"

#include <QBoxLayout>
#include <QPainter>

namespace duzo {
namespace {

class Swatch : public QWidget {
public:
    explicit Swatch(const QColor& colour) : mColour(colour.isValid() ? colour : Qt::white)
    {
        setFixedSize(fontMetrics().ascent(), fontMetrics().ascent());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Look::kEdge);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), mColour);
    }

private:
    QColor mColour;
};

} // namespace

ColourKey::ColourKey(QWidget* parent, const QString& name, const std::vector<Entry>& entries)
    : QWidget(parent)
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins({});
    line->setSpacing(Look::kSpacing / 2);
    for (const Entry& entry : entries) {
        line->addWidget(new Swatch(entry.colour));
        line->addWidget(new Label(this, {}, entry.caption));
        line->addSpacing(Look::kSpacing);
    }
}

} // namespace duzo
