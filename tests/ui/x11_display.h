// A private Xvfb server for tests that watch real program windows, and a small X client
// that lists the top-level windows on it and acts on them as a user would.
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>

namespace nonagrid::test {

// Starts Xvfb on a free display number and stops it when destroyed.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":N" once the server runs, empty if it could not be started.
  QString name() const { return name_; }

 private:
  QProcess server_;
  QString name_;
};

struct TopWindow {
  unsigned long id = 0;
  qint64 pid = 0;  // the owning process, from _NET_WM_PID; 0 when unknown
  QString title;   // _NET_WM_NAME
  bool viewable = false;
};

// A connection to an X display.
class X11Client {
 public:
  explicit X11Client(const QString& display);
  ~X11Client();
  X11Client(const X11Client&) = delete;
  X11Client& operator=(const X11Client&) = delete;

  bool connected() const { return display_ != nullptr; }
  QList<TopWindow> topWindows() const;
  // Gives the window the keyboard focus and presses and releases Return in it.
  void pressReturn(unsigned long window) const;
  // Gives the window the keyboard focus.
  void focus(unsigned long window) const;
  // Presses and releases in the window the key named as X names it ("Tab", "Home",
  // "space", "7"...), with Shift held down meanwhile if shift and Ctrl if control.
  void pressKey(unsigned long window, const char* keyName, bool shift = false,
                bool control = false) const;
  // Presses the key of each character of text in turn: digits and spaces.
  void typeText(unsigned long window, const QString& text) const;
  // The pixels of area, in window coordinates, as the window shows them; empty on failure.
  QByteArray grab(unsigned long window, const QRect& area) const;
  // Asks the window to close, as its title bar's close button does.
  void requestClose(unsigned long window) const;
  // Maps a plain window of the client's own over area, on top of every other; returns it.
  unsigned long cover(const QRect& area) const;
  // Destroys a window the client made.
  void destroy(unsigned long window) const;

 private:
  void* display_ = nullptr;
};

}  // namespace nonagrid::test
