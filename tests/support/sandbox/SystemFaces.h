#pragma once

namespace duzo {

/// To be called before the QApplication is made: the tests' platform, which has no desktop, letters in the
/// system's own faces, and finds a face that the system knows by another name under that name too.
void OfferSystemFaces();

} // namespace duzo
