#include "ui/reader_tree.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

namespace nonagrid {
namespace {

constexpr char kHidden[] = "nonagridHiddenFromReaders";

bool IsHidden(const QObject* object) {
  return object != nullptr && object->property(kHidden).toBool();
}

// A window as Qt's own interface shows it, with the hidden children left out of the
// child list, through which everything else goes, hit testing and focus included. Its role
// is a window's: Qt's own gives a plain top-level widget a client's, which readers take
// for a filler.
class TWindowAccessible : public QAccessibleWidget {
 public:
  explicit TWindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

  int childCount() const override { return static_cast<int>(Shown().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QAccessibleInterface*> shown = Shown();
    return index >= 0 && index < shown.size() ? shown[index] : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(Shown().indexOf(const_cast<QAccessibleInterface*>(child)));
  }

 private:
  QList<QAccessibleInterface*> Shown() const {
    QList<QAccessibleInterface*> shown;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
      QAccessibleInterface* child = QAccessibleWidget::child(i);
      if (child != nullptr && !IsHidden(child->object())) shown.append(child);
    }
    return shown;
  }
};

bool HasHiddenChild(const QWidget& window) {
  for (const QObject* child : window.children()) {
    if (IsHidden(child)) return true;
  }
  return false;
}

// Asked first for every class of an object, most derived first; answering nothing leaves
// the object to Qt's own interfaces.
QAccessibleInterface* WindowAccessible(const QString&, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (!widget->isWindow() || !HasHiddenChild(*widget)) return nullptr;
  return new TWindowAccessible(widget);
}

}  // namespace

void HideFromReaders(QWidget& decoration) {
  [[maybe_unused]] static const bool installed = [] {
    QAccessible::installFactory(&WindowAccessible);
    return true;
  }();
  decoration.setProperty(kHidden, true);
}

}  // namespace nonagrid
