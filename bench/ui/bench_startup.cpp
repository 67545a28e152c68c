// Times the window's start against a bare Qt window's: from starting the program to its
// window on screen and drawn, each program started afresh, the two alternating. Meant for a
// real X server; without a display, run it under Xvfb with a black root window:
//
//   xvfb-run -a -s "-br" bench_startup [ROUNDS [PROGRAM]]
//
// Each of ROUNDS rounds (default 15, after one round of warming up) starts the bare window
// (bench/ui/bare_window.cpp: a label, a line edit and a button) and Nonagrid (PROGRAM, by
// default this build's copy with a guard of its own), and times each
// until the middle of its window is drawn (no longer black), then notes its resident memory
// and kills it. Each round prints a line; the last line gives the medians and the median of
// each round's ratio of Nonagrid's time to the bare window's.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace nonagrid::bench {
namespace {

using Clock = std::chrono::steady_clock;

struct TStart {
  double ms = 0;         // until the window was drawn
  long resident_kb = 0;  // then
};

long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

pid_t Start(const char* program) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::execl(program, program, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return child;
}

// The top-level window mapped next, from the notices of the root window.
Window NextMapped(Display* display) {
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && !event.xmap.override_redirect) return event.xmap.window;
  }
}

// Whether the window's middle shows anything but the black of the root window.
bool Drawn(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return false;
  XImage* middle =
      XGetImage(display, window, attributes.width / 2, attributes.height / 2, 1, 1, AllPlanes,
                ZPixmap);
  if (middle == nullptr) return false;
  const bool drawn = (XGetPixel(middle, 0, 0) & 0xffffff) != 0;
  XDestroyImage(middle);
  return drawn;
}

TStart TimeStart(Display* display, const char* program) {
  const Clock::time_point begin = Clock::now();
  const pid_t child = Start(program);
  const Window window = NextMapped(display);
  while (!Drawn(display, window)) ::usleep(200);
  TStart start;
  start.ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
  start.resident_kb = ResidentKb(child);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  XSync(display, True);
  return start;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace
}  // namespace nonagrid::bench

int main(int argc, char* argv[]) {
  using namespace nonagrid::bench;
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
  const char* program = argc > 2 ? argv[2] : NONAGRID_BINARY;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr || rounds < 1) {
    std::fprintf(stderr, "usage: bench_startup [ROUNDS [PROGRAM]], with DISPLAY set\n");
    return 2;
  }
  // Both programs find a private runtime folder of their own, as in a desktop session.
  char runtime[] = "/tmp/bench-startup-XXXXXX";
  if (::mkdtemp(runtime) == nullptr) return 2;
  ::setenv("XDG_RUNTIME_DIR", runtime, 1);
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, True);
  TimeStart(display, BARE_WINDOW_BINARY);
  TimeStart(display, program);
  std::vector<double> bare;
  std::vector<double> nonagrid;
  std::vector<double> ratios;
  std::vector<double> bare_kb;
  std::vector<double> nonagrid_kb;
  for (int round = 1; round <= rounds; ++round) {
    const TStart plain = TimeStart(display, BARE_WINDOW_BINARY);
    const TStart ours = TimeStart(display, program);
    std::printf("round %d: bare window %.1f ms (%ld kB), Nonagrid %.1f ms (%ld kB), %.2fx\n", round,
                plain.ms, plain.resident_kb, ours.ms, ours.resident_kb, ours.ms / plain.ms);
    bare.push_back(plain.ms);
    nonagrid.push_back(ours.ms);
    ratios.push_back(ours.ms / plain.ms);
    bare_kb.push_back(static_cast<double>(plain.resident_kb));
    nonagrid_kb.push_back(static_cast<double>(ours.resident_kb));
  }
  std::printf(
      "median over %d rounds: bare window %.1f ms (%.0f kB resident), Nonagrid %.1f ms (%.0f kB "
      "resident); Nonagrid %.2fx the bare window's time\n",
      rounds, Median(bare), Median(bare_kb), Median(nonagrid), Median(nonagrid_kb),
      Median(ratios));
  ::rmdir(runtime);
  XCloseDisplay(display);
  return 0;
}
