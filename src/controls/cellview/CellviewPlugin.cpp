#include "controls/cellview/Cellview.h"
#include "controls/component/ControlFactory.h"

namespace duzo::controls {

class CellviewPlugin : public QObject, public ControlFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID DUZO_CONTROL_FACTORY_IID FILE "Cellview.json")
    Q_INTERFACES(duzo::controls::ControlFactory)

public:
    QWidget* Create(QWidget* parent) override { return new Cellview(parent); }
};

} // namespace duzo::controls

#include "CellviewPlugin.moc"
