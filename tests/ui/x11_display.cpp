/*
 * Runs a virtual X server and talks to it through plain Xlib, so that a test can watch and drive
 * the windows of another process. VirtualDisplay starts the server and learns its display name;
 * X11Client connects to that name, finds windows by title or process in topWindows(), and passes
 * their ids to the calls that focus, type, grab, cover or close. Those calls need an open
 * connection, so connected() has to be checked first. Requests are only buffered by Xlib, which is
 * why the acting methods end in a flush or a sync.
 */
#include "x11_display.h"

#include <QByteArray>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace nonagrid::test {
namespace {

constexpr int kServerStartMs = 20000;

// The header keeps the connection as void*, so Xlib.h and its macros stay out of the files that
// include it.
Display* AsDisplay(void* display) { return static_cast<Display*>(display); }

// Windows come and go while the test looks at them; Xlib's default handler would end the
// test on the first BadWindow.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Returns the raw bytes of a property, or an empty array if the window is gone or lacks it. The
// length 1024 counts 32-bit units, so at most 4096 bytes of property data are read.
QByteArray ReadProperty(Display* display, Window window, const char* name, Atom type) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  const Atom property = XInternAtom(display, name, False);
  if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format,
                         &count, &remaining, &data) != Success ||
      data == nullptr) {
    return {};
  }
  // Xlib hands out format 32 items as longs, whatever the size of a long: one process id takes 8
  // bytes where long has 8. Format 8 text takes one byte an item.
  const int bytesPerItem = format == 32 ? static_cast<int>(sizeof(long)) : format / 8;
  QByteArray value(reinterpret_cast<const char*>(data), static_cast<int>(count) * bytesPerItem);
  XFree(data);
  return value;
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
  // -displayfd 1: the server picks a free display number and writes it to its stdout.
  server_.start(QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                 QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                 QStringLiteral("tcp")});
  if (!server_.waitForStarted(kServerStartMs)) return;
  QByteArray output;
  // The number may arrive in pieces, so reading goes on until the newline; a timeout or the
  // server's exit ends the loop too. Output "99\n" gives the name ":99".
  while (!output.contains('\n') && server_.waitForReadyRead(kServerStartMs)) {
    output += server_.readAllStandardOutput();
  }
  const QByteArray number = output.trimmed();
  if (!number.isEmpty()) name_ = QStringLiteral(":") + QString::fromLatin1(number);
}

VirtualDisplay::~VirtualDisplay() {
  if (server_.state() == QProcess::NotRunning) return;
  server_.terminate();
  // The server gets five seconds to end by itself before it is killed.
  if (!server_.waitForFinished(5000)) {
    server_.kill();
    server_.waitForFinished();
  }
}

X11Client::X11Client(const QString& display)
    : display_(XOpenDisplay(display.toLocal8Bit().constData())) {
  // The handler belongs to the whole process, not to this connection, and stays installed after
  // the client is destroyed.
  XSetErrorHandler(IgnoreXError);
}

X11Client::~X11Client() {
  if (display_ != nullptr) XCloseDisplay(AsDisplay(display_));
}

QList<TopWindow> X11Client::topWindows() const {
  Display* display = AsDisplay(display_);
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  QList<TopWindow> windows;
  // Lets the server work through everything sent so far, so the list reflects the client's own
  // earlier requests.
  XSync(display, False);
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    return windows;
  }
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  for (unsigned int i = 0; i < count; ++i) {
    TopWindow window;
    window.id = children[i];
    XWindowAttributes attributes;
    // A window can vanish between the query and this call. It then stays in the list as not
    // viewable, and failed property reads leave its title empty and its pid 0.
    window.viewable = XGetWindowAttributes(display, children[i], &attributes) &&
                      attributes.map_state == IsViewable;
    window.title = QString::fromUtf8(ReadProperty(display, children[i], "_NET_WM_NAME", utf8));
    const QByteArray pid = ReadProperty(display, children[i], "_NET_WM_PID", XA_CARDINAL);
    if (pid.size() >= static_cast<int>(sizeof(long))) {
      window.pid = *reinterpret_cast<const long*>(pid.constData());
    }
    windows.append(window);
  }
  if (children != nullptr) XFree(children);
  return windows;
}

void X11Client::pressReturn(unsigned long window) const {
  focus(window);
  pressKey(window, "Return");
}

void X11Client::focus(unsigned long window) const {
  // The server refuses the focus to a window that is not viewable; the error is ignored, and the
  // focus stays where it was.
  XSetInputFocus(AsDisplay(display_), window, RevertToParent, CurrentTime);
  XFlush(AsDisplay(display_));
}

void X11Client::pressKey(unsigned long window, const char* keyName, bool shift,
                         bool control) const {
  // Distinct, rising times: a release followed by a press of the same key at the same time
  // reads as auto-repeat to the toolkit.
  static Time time = 1000;
  Display* display = AsDisplay(display_);
  XKeyEvent key{};
  key.display = display;
  key.window = window;
  key.root = DefaultRootWindow(display);
  key.same_screen = True;
  // No Shift or Ctrl key event is sent: the modifiers exist only in this state mask, which both
  // the press and the release carry.
  key.state = (shift ? ShiftMask : 0) | (control ? ControlMask : 0);
  key.keycode = XKeysymToKeycode(display, XStringToKeysym(keyName));
  key.type = KeyPress;
  // The counter is shared by all clients in the process: the first key is pressed at 1001 and
  // released at 1002, the next pressed at 1003.
  key.time = ++time;
  XSendEvent(display, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&key));
  key.type = KeyRelease;
  key.time = ++time;
  XSendEvent(display, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&key));
  XFlush(display);
}

void X11Client::typeText(unsigned long window, const QString& text) const {
  for (const QChar character : text) {
    // A digit is its own key name in X, but the space has to be spelled out.
    const QByteArray name =
        character == QLatin1Char(' ') ? QByteArray("space") : QString(character).toLatin1();
    pressKey(window, name.constData());
  }
}

QByteArray X11Client::grab(unsigned long window, const QRect& area) const {
  // Fails when the window is not viewable or the area reaches outside it, which gives a null image
  // here.
  XImage* image = XGetImage(AsDisplay(display_), window, area.x(), area.y(),
                            static_cast<unsigned int>(area.width()),
                            static_cast<unsigned int>(area.height()), AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  // Copied first, because XDestroyImage frees the pixel data with the image. Rows keep their
  // padding, so compare only grabs of equal size.
  QByteArray pixels(image->data, image->bytes_per_line * image->height);
  XDestroyImage(image);
  return pixels;
}

void X11Client::requestClose(unsigned long window) const {
  Display* display = AsDisplay(display_);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With no event mask the message goes to the client that created the window, which decides
  // itself whether to close.
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

unsigned long X11Client::cover(const QRect& area) const {
  Display* display = AsDisplay(display_);
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), area.x(), area.y(),
                                            static_cast<unsigned int>(area.width()),
                                            static_cast<unsigned int>(area.height()), 0, 0, 0);
  XMapRaised(display, window);
  // After the sync the server has handled the mapping, so a caller can rely on the request being
  // done. The window lasts until destroy() or the end of the connection.
  XSync(display, False);
  return window;
}

void X11Client::destroy(unsigned long window) const {
  XDestroyWindow(AsDisplay(display_), window);
  XSync(AsDisplay(display_), False);
}

}  // namespace nonagrid::test
