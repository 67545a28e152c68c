// Starts the real program with Windows' own platform plugin and watches and drives its
// windows from outside, through the Win32 calls any other program would use.
#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <windows.h>

namespace nonagrid::test {
namespace {

constexpr int kWaitMs = 30000;

struct TTopWindow {
  HWND handle = nullptr;
  QString title;
};

QList<TTopWindow> VisibleWindowsOf(qint64 pid) {
  struct TSearch {
    DWORD pid;
    QList<TTopWindow> found;
  } search{static_cast<DWORD>(pid), {}};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* wanted = reinterpret_cast<TSearch*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == wanted->pid && IsWindowVisible(window)) {
          wchar_t title[256] = {};
          GetWindowTextW(window, title, 256);
          wanted->found.append({window, QString::fromWCharArray(title)});
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void Key(WORD key, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  SendInput(1, &input, sizeof input);
}

void PressKey(WORD key) {
  Key(key, true);
  Key(key, false);
  QThread::msleep(10);
}

// Digits and spaces, as keys pressed one after another.
void TypeText(const QString& text) {
  for (const QChar ch : text) PressKey(ch == u' ' ? VK_SPACE : static_cast<WORD>(ch.unicode()));
}

// A message box puts its caption and text on the clipboard on Ctrl+C, as Windows' own do.
QString MessageBoxText(HWND box) {
  if (OpenClipboard(nullptr)) {
    EmptyClipboard();
    CloseClipboard();
  }
  SetForegroundWindow(box);
  QThread::msleep(200);
  Key(VK_CONTROL, true);
  PressKey('C');
  Key(VK_CONTROL, false);
  QString text;
  const QDeadlineTimer deadline(5000);
  while (text.isEmpty() && !deadline.hasExpired()) {
    QThread::msleep(50);
    if (!OpenClipboard(nullptr)) continue;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      text = QString::fromWCharArray(static_cast<const wchar_t*>(GlobalLock(data)));
      GlobalUnlock(data);
    }
    CloseClipboard();
  }
  return text;
}

// A copy of the program, killed when the test is done with it.
class ProgramCopy : public QProcess {
 public:
  ProgramCopy() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the tests' own: offscreen
    setProcessEnvironment(environment);
    setProcessChannelMode(QProcess::ForwardedErrorChannel);
    start(QStringLiteral(NONAGRID_BINARY), {});
  }
  ~ProgramCopy() override {
    kill();
    waitForFinished(kWaitMs);
  }

  // Waits for a visible top-level window of this copy titled title.
  HWND waitForWindow(const QString& title) {
    const QDeadlineTimer deadline(kWaitMs);
    while (!deadline.hasExpired() && state() != QProcess::NotRunning) {
      for (const TTopWindow& window : VisibleWindowsOf(processId())) {
        if (window.title == title) return window.handle;
      }
      QThread::msleep(50);
    }
    return nullptr;
  }
};

}  // namespace

class WindowWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void opensItsWindowWithTitleAndClientArea();
  void secondCopyOnlyShowsItsMessage();
  void typedPuzzleIsSolved();
};

void WindowWindowsTest::opensItsWindowWithTitleAndClientArea() {
  ProgramCopy program;
  const HWND window = program.waitForWindow(QStringLiteral("Nonagrid 1.01"));
  QVERIFY2(window, "no main window");
  RECT client{};
  QVERIFY(GetClientRect(window, &client));
  QCOMPARE(client.right - client.left, 459);
  QCOMPARE(client.bottom - client.top, 425);
}

void WindowWindowsTest::secondCopyOnlyShowsItsMessage() {
  ProgramCopy first;
  QVERIFY(first.waitForWindow(QStringLiteral("Nonagrid 1.01")));

  ProgramCopy second;
  const HWND message = second.waitForWindow(QStringLiteral("Nonagrid"));
  QVERIFY2(message, "the second copy showed no message");
  QVERIFY(MessageBoxText(message).contains(QStringLiteral("Program already open")));
  for (const TTopWindow& window : VisibleWindowsOf(second.processId())) {
    QVERIFY(window.title != QStringLiteral("Nonagrid 1.01"));
  }

  SetForegroundWindow(message);
  PressKey(VK_RETURN);
  QVERIFY(second.waitForFinished(kWaitMs));
  QCOMPARE(second.exitStatus(), QProcess::NormalExit);
  QCOMPARE(second.exitCode(), 0);
  QCOMPARE(first.state(), QProcess::Running);
}

// The first easy50 puzzle, typed row by row; Tab moves from Load to Start.
void WindowWindowsTest::typedPuzzleIsSolved() {
  ProgramCopy program;
  const HWND window = program.waitForWindow(QStringLiteral("Nonagrid 1.01"));
  QVERIFY(window);
  SetForegroundWindow(window);
  QThread::msleep(200);
  TypeText(QStringLiteral(
      "  3 2 6  9  3 5  1  18 64    81 29  7       8  67 82    26 95  8  2 3  9  5 1 3  "));
  PressKey(VK_TAB);
  PressKey(VK_SPACE);

  const HWND message = program.waitForWindow(QStringLiteral("Nonagrid"));
  QVERIFY2(message, "no message after the search");
  QVERIFY(MessageBoxText(message).contains(QStringLiteral("A solution found")));
  SetForegroundWindow(message);
  PressKey(VK_RETURN);
  QCOMPARE(program.state(), QProcess::Running);
}

}  // namespace nonagrid::test

QTEST_GUILESS_MAIN(nonagrid::test::WindowWindowsTest)
#include "window_windows_test.moc"
