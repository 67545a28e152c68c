/*
 * Decodes through libpng's simplified API: the header gives the size, and the pixels then go
 * straight into the QImage's own buffer.
 */
#include <png.h>

#include "ui/png_image.h"

namespace nonagrid {

QImage DecodePng(const QByteArray& data) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&png, data.constData(),
                                       static_cast<png_size_t>(data.size())) == 0) {
    return {};
  }
  png.format = PNG_FORMAT_RGBA;
  QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_RGBA8888);
  if (image.isNull() ||
      png_image_finish_read(&png, nullptr, image.bits(),
                            static_cast<png_int_32>(image.bytesPerLine()), nullptr) == 0) {
    // A null image skips the finishing call, which would have released libpng's read state.
    png_image_free(&png);
    return {};
  }
  return image;
}

}  // namespace nonagrid
