// Decoding the PNG images the program carries in its resources.
#pragma once

#include <QByteArray>
#include <QImage>

namespace nonagrid {

// The image the PNG data holds, or a null image for data that is not one. Decodes without
// Qt's image reader, which loads every image format plugin installed to ask each whether it
// reads PNG better than Qt itself, where libpng is at hand.
QImage DecodePng(const QByteArray& data);

}  // namespace nonagrid
