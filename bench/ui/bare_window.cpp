// The yardstick of the window's start: the plainest Qt program with a window of a label, a
// line edit and a button, built with the same Qt as the program.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("Label")));
  layout->addWidget(new QLineEdit);
  layout->addWidget(new QPushButton(QStringLiteral("Button")));
  window.show();
  return QApplication::exec();
}
