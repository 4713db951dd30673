#pragma once

// All that a window is made of.

#include "platform/widgets/BusyPointer.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Look.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/TextBox.h"
