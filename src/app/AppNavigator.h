#pragma once

#include "core/windows/Navigator.h"

#include <memory>

namespace duzo {

class Program;

/// The one Navigator: the only place that knows every subject's windows.
std::unique_ptr<Navigator> MakeAppNavigator(const Program& program);

} // namespace duzo
