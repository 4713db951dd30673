#include "controls/component/ControlFactory.h"
#include "controls/droplist/Droplist.h"

namespace duzo::controls {

class DroplistPlugin : public QObject, public ControlFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID DUZO_CONTROL_FACTORY_IID FILE "Droplist.json")
    Q_INTERFACES(duzo::controls::ControlFactory)

public:
    QWidget* Create(QWidget* parent) override { return new Droplist(parent); }
};

} // namespace duzo::controls

#include "DroplistPlugin.moc"
