/*
 * Serves the icon through an engine that picks a drawing by the longer side asked for, decodes it
 * from the resources on first use and keeps it in a map. Painting goes through pixmap as well, so
 * both draw on the same cache.
 */
#include "ui/program_icon.h"

#include <array>
#include <map>

#include <QByteArray>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include "ui/png_image.h"

namespace nonagrid {
namespace {

constexpr std::array<int, 8> kDrawnSides = {16, 22, 24, 32, 48, 64, 128, 256};

// Relies on the sides ascending: 20 x 30 gets the 32 drawing, while 300 exceeds them all and gets
// 256, which is then enlarged.
int DrawnSideFor(const QSize& size) {
  const int wanted = qMax(size.width(), size.height());
  for (const int side : kDrawnSides) {
    if (side >= wanted) return side;
  }
  return kDrawnSides.back();
}

class TProgramIconEngine : public QIconEngine {
 public:
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    if (size.isEmpty()) return {};
    const QPixmap& drawn = Drawn(DrawnSideFor(size));
    if (drawn.size() == size) return drawn;
    return drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  bool isNull() override { return false; }

  QIconEngine* clone() const override { return new TProgramIconEngine(*this); }

 private:
  const QPixmap& Drawn(int side) {
    auto found = drawn_.find(side);
    if (found == drawn_.end()) {
      QFile file(QStringLiteral(":/icons/nonagrid-%1.png").arg(side));
      const QByteArray png = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
      // A drawing that fails to load is kept as a null pixmap, so it isn't tried again.
      found = drawn_.emplace(side, QPixmap::fromImage(DecodePng(png))).first;
    }
    return found->second;
  }

  std::map<int, QPixmap> drawn_;
};

}  // namespace

QIcon ProgramIcon() { return QIcon(new TProgramIconEngine); }

}  // namespace nonagrid
