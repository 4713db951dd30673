#pragma once

namespace duzo::controls {

inline constexpr auto kCellviewProgID = "prjCellview.Cellview";
inline constexpr auto kCellwrightProgID = "prjCellwright.Cellwright";
inline constexpr auto kDroplistProgID = "prjDroplist.Droplist";

} // namespace duzo::controls
