#include "controls/cellwright/Cellwright.h"
#include "controls/component/ControlFactory.h"

namespace duzo::controls {

class CellwrightPlugin : public QObject, public ControlFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID DUZO_CONTROL_FACTORY_IID FILE "Cellwright.json")
    Q_INTERFACES(duzo::controls::ControlFactory)

public:
    QWidget* Create(QWidget* parent) override { return new Cellwright(parent); }
};

} // namespace duzo::controls

#include "CellwrightPlugin.moc"
