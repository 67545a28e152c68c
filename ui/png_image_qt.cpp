// Where libpng is not at hand, Qt's own reader decodes.
#include "ui/png_image.h"

namespace nonagrid {

QImage DecodePng(const QByteArray& data) { return QImage::fromData(data, "PNG"); }

}  // namespace nonagrid
