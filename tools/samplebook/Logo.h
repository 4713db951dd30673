#pragma once

#include <QString>

namespace duzo::samplebook {

/// Draws a logo for the open book's division, where a program that has this folder as its own looks for it.
/// A logo that is already there is kept.
void InstallLogo(const QString& programFolder);

} // namespace duzo::samplebook
