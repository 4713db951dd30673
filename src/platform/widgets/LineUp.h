#pragma once

#include <QWidget>

#include <initializer_list>

namespace duzo {

/// For frames that stand one above another: the labels of their Fields get the same width, so that the
/// controls line up from frame to frame.
void LineUpFields(std::initializer_list<QWidget*> frames);

} // namespace duzo
