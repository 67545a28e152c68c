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
// and kills it, taking the CPU time it used. Each round prints a line; the last line gives
// the medians and the medians of each round's ratios of Nonagrid's times to the bare
// window's.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace nonagrid::bench {
namespace {

using Clock = std::chrono::steady_clock;

struct TStart {
  double ms = 0;         // until the window was drawn
  double cpu_ms = 0;     // the program's, user and system, until it was killed just after
  long resident_kb = 0;  // then
};

double Ms(const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; }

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
  XImage* middle = XGetImage(display, window, attributes.width / 2, attributes.height / 2, 1, 1,
                             AllPlanes, ZPixmap);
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
  rusage usage{};
  ::wait4(child, nullptr, 0, &usage);
  start.cpu_ms = Ms(usage.ru_utime) + Ms(usage.ru_stime);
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
  std::vector<double> bare, nonagrid, ratios, bare_cpu, nonagrid_cpu, cpu_ratios, bare_kb,
      nonagrid_kb;
  for (int round = 1; round <= rounds; ++round) {
    const TStart plain = TimeStart(display, BARE_WINDOW_BINARY);
    const TStart ours = TimeStart(display, program);
    std::printf(
        "round %d: bare window %.1f ms (CPU %.1f ms, %ld kB), Nonagrid %.1f ms (CPU %.1f ms, %ld "
        "kB), %.2fx (CPU %.2fx)\n",
        round, plain.ms, plain.cpu_ms, plain.resident_kb, ours.ms, ours.cpu_ms, ours.resident_kb,
        ours.ms / plain.ms, ours.cpu_ms / plain.cpu_ms);
    bare.push_back(plain.ms);
    nonagrid.push_back(ours.ms);
    ratios.push_back(ours.ms / plain.ms);
    bare_cpu.push_back(plain.cpu_ms);
    nonagrid_cpu.push_back(ours.cpu_ms);
    cpu_ratios.push_back(ours.cpu_ms / plain.cpu_ms);
    bare_kb.push_back(static_cast<double>(plain.resident_kb));
    nonagrid_kb.push_back(static_cast<double>(ours.resident_kb));
  }
  std::printf(
      "median over %d rounds: bare window %.1f ms (CPU %.1f ms, %.0f kB resident), Nonagrid "
      "%.1f ms (CPU %.1f ms, %.0f kB resident); Nonagrid %.2fx the bare window's time, CPU "
      "%.2fx\n",
      rounds, Median(bare), Median(bare_cpu), Median(bare_kb), Median(nonagrid),
      Median(nonagrid_cpu), Median(nonagrid_kb), Median(ratios), Median(cpu_ratios));
  ::rmdir(runtime);
  XCloseDisplay(display);
  return 0;
}
