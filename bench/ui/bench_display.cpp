// Times the window's display of long searches at speed 0 through the real window: from the
// click on Start to the result message, the search drawing every board on the way. Meant
// for a real X server; without a display, run it under Xvfb:
//
//   xvfb-run -a env QT_QPA_PLATFORM=xcb bench_display [ROUNDS [FILE]]
//
// FILE holds puzzles one a line (default: bench/data/long_search.txt, one puzzle whose
// search shows 230,962 boards); each of ROUNDS rounds (default 5) searches every puzzle of
// it three ways, one after the other:
//   window      Start clicked, timed until the result message shows;
//   engine      the same searches with a view that draws nothing;
//   events      the same searches with a view that only handles pending window events
//               once a board, as the window does: the least a board can cost the window.
// Each round prints a line; the last lines give the medians over the rounds in µs per
// board, and the medians of each round's ratio of the window's time to the other two.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QWidget>

#include "bench/collection_file.h"
#include "bench_window.h"
#include "engine/engine.h"
#include "ui/search_pause.h"

namespace nonagrid::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// The window, counting the boards it shows and noting when it finished the last.
class TCountingForm : public TForm1 {
 public:
  void ShowBoard(const TBoard& board) override {
    ++boards;
    TForm1::ShowBoard(board);
    lastBoardDone = Clock::now();
  }
  long long boards = 0;
  Clock::time_point lastBoardDone;
};

// Notes when a result message shows and closes it, and counts the repaints of the window.
class TWindowWatch : public QObject {
 public:
  explicit TWindowWatch(const QWidget& window) : window_(window) {}
  long long repaints = 0;
  Clock::time_point messageShown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest && watched == &window_) ++repaints;
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        messageShown = Clock::now();
        QMetaObject::invokeMethod(box, &QMessageBox::accept, Qt::QueuedConnection);
      }
    }
    return false;
  }

 private:
  const QWidget& window_;
};

class TNoView : public TSolveView {
 public:
  void ShowBoard(const TBoard&) override { ++boards; }
  void SetCellColor(int, int, TColor) override {}
  long long boards = 0;
};

class TEventsOnlyView : public TNoView {
 public:
  void ShowBoard(const TBoard& board) override {
    TNoView::ShowBoard(board);
    HandlePendingEvents();
  }
};

struct TTiming {
  long long boards = 0;
  double seconds = 0;
  double endingSeconds = 0;  // of the window: from the last board to the result message
  double MicrosecondsPerBoard() const { return seconds * 1e6 / static_cast<double>(boards); }
};

TTiming TimeWindow(TCountingForm& form, TWindowWatch& watch, QPushButton& start,
                   const std::vector<TBoard>& puzzles, long long& repaints) {
  TTiming timing;
  for (const TBoard& puzzle : puzzles) {
    PutPuzzle(form, puzzle);
    form.boards = 0;
    watch.repaints = 0;
    const Clock::time_point clicked = Clock::now();
    start.click();
    timing.seconds += Seconds(watch.messageShown - clicked);
    timing.endingSeconds += Seconds(watch.messageShown - form.lastBoardDone);
    timing.boards += form.boards;
    repaints += watch.repaints;
  }
  return timing;
}

template <typename TView>
TTiming TimeSearches(const std::vector<TBoard>& puzzles) {
  TTiming timing;
  for (const TBoard& puzzle : puzzles) {
    TView view;
    const Clock::time_point started = Clock::now();
    Solve(puzzle, view);
    timing.seconds += Seconds(Clock::now() - started);
    timing.boards += view.boards;
  }
  return timing;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace
}  // namespace nonagrid::bench

int main(int argc, char* argv[]) {
  using namespace nonagrid;
  using namespace nonagrid::bench;
  TBenchApplication application(argc, argv);
  const int rounds = std::max(1, argc > 1 ? std::atoi(argv[1]) : 5);
  const std::string file = argc > 2 ? argv[2] : NONAGRID_BENCH_DATA "/long_search.txt";
  const std::vector<TBoard> puzzles = ReadCollectionFile(file);
  if (puzzles.empty()) {
    std::fprintf(stderr, "%s: no puzzles\n", file.c_str());
    return 1;
  }

  TCountingForm form;
  ShowForm(form);
  SetSpeed(form, 0);
  TWindowWatch watch(form);
  QApplication::instance()->installEventFilter(&watch);
  auto* start = form.findChild<QPushButton*>(QStringLiteral("Start"));
  std::printf("platform %s, %zu puzzle(s) from %s\n", qPrintable(QGuiApplication::platformName()),
              puzzles.size(), file.c_str());

  std::vector<double> window, engine, events, overEngine, overEvents;
  for (int round = 1; round <= rounds; ++round) {
    long long repaints = 0;
    const TTiming shown = TimeWindow(form, watch, *start, puzzles, repaints);
    const TTiming alone = TimeSearches<TNoView>(puzzles);
    const TTiming handled = TimeSearches<TEventsOnlyView>(puzzles);
    std::printf(
        "round %d: %lld boards; window %.3f s (%.2f µs a board, %lld repaints, %.1f ms from the "
        "last board to the message), engine %.3f s (%.3f µs), events %.3f s (%.2f µs)\n",
        round, shown.boards, shown.seconds, shown.MicrosecondsPerBoard(), repaints,
        shown.endingSeconds * 1e3, alone.seconds, alone.MicrosecondsPerBoard(), handled.seconds,
        handled.MicrosecondsPerBoard());
    std::fflush(stdout);
    window.push_back(shown.MicrosecondsPerBoard());
    engine.push_back(alone.MicrosecondsPerBoard());
    events.push_back(handled.MicrosecondsPerBoard());
    overEngine.push_back(shown.seconds / alone.seconds);
    overEvents.push_back(shown.seconds / handled.seconds);
  }
  std::printf("median over %d rounds: window %.2f µs a board, engine %.3f µs, events %.2f µs\n",
              rounds, Median(window), Median(engine), Median(events));
  std::printf("window: %.1fx the engine alone, %.2fx the engine handling events once a board\n",
              Median(overEngine), Median(overEvents));
  return 0;
}
