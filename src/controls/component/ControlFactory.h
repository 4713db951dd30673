#pragma once

#include <QtPlugin>

#define DUZO_CONTROL_FACTORY_IID "Kestro.Duzo.ControlFactory/1"

class QWidget;

namespace duzo::controls {

/// What a control's library exports. The plugin's metadata holds its "ProgID" and "ClassID".
class ControlFactory {
public:
    virtual ~ControlFactory() = default;

    /// A new control, which the parent owns, or the caller when there is none.
    virtual QWidget* Create(QWidget* parent) = 0;
};

} // namespace duzo::controls

Q_DECLARE_INTERFACE(duzo::controls::ControlFactory, DUZO_CONTROL_FACTORY_IID)
