// Times the window's display of a search: full searches at speed 0 of the hardest puzzles
// of a collection, through the real window (Start, the search drawing every board, the
// result message), on Qt's offscreen platform.
//
//   bench_display [COUNT [FILE]]
//
// COUNT puzzles (default 5), the ones whose searches show the most boards; FILE holds one
// puzzle a line (default: bench/data/top1465.txt). The last line reads
// "<boards> boards in <seconds> s: <µs> µs per board", timed from the click on Start to the
// return of the last board's display. Each puzzle's line also counts the window's repaints:
// a search this fast is repainted about once a display frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <QEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QWidget>

#include "bench/collection_file.h"
#include "bench_window.h"
#include "cli/board_text.h"
#include "engine/engine.h"

namespace nonagrid::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The window, noting how many boards it showed and when it finished the last one.
class TTimedForm : public TForm1 {
 public:
  void ShowBoard(const TBoard& board) override {
    TForm1::ShowBoard(board);
    ++boards;
    lastBoardDone = Clock::now();
  }

  long long boards = 0;
  Clock::time_point lastBoardDone;
};

// Closes each result message as soon as it is shown, and counts the repaints of the window.
class TWindowWatch : public QObject {
 public:
  explicit TWindowWatch(const QWidget& window) : window_(window) {}
  long long repaints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest && watched == &window_) ++repaints;
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) {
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

// The count puzzles whose searches show the most boards, hardest first.
std::vector<TBoard> Hardest(const std::vector<TBoard>& puzzles, std::size_t count) {
  std::vector<std::pair<long long, TBoard>> ranked;
  for (const TBoard& puzzle : puzzles) {
    TNoView view;
    Solve(puzzle, view);
    ranked.emplace_back(view.boards, puzzle);
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<TBoard> hardest;
  for (std::size_t i = 0; i < std::min(count, ranked.size()); ++i)
    hardest.push_back(ranked[i].second);
  return hardest;
}

}  // namespace
}  // namespace nonagrid::bench

int main(int argc, char* argv[]) {
  using namespace nonagrid;
  using namespace nonagrid::bench;
  TBenchApplication application(argc, argv);
  const std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 5;
  const std::string file = argc > 2 ? argv[2] : NONAGRID_BENCH_DATA "/top1465.txt";
  const std::vector<TBoard> puzzles = Hardest(ReadCollectionFile(file), count);
  if (puzzles.empty()) {
    std::fprintf(stderr, "%s: no puzzles\n", file.c_str());
    return 1;
  }

  TTimedForm form;
  ShowForm(form);
  SetSpeed(form, 0);
  TWindowWatch watch(form);
  QApplication::instance()->installEventFilter(&watch);
  auto* start = form.findChild<QPushButton*>(QStringLiteral("Start"));

  long long boards = 0;
  double seconds = 0;
  for (const TBoard& puzzle : puzzles) {
    PutPuzzle(form, puzzle);
    form.boards = 0;
    watch.repaints = 0;
    const Clock::time_point clicked = Clock::now();
    start->click();
    const double taken = std::chrono::duration<double>(form.lastBoardDone - clicked).count();
    std::printf("%s: %lld boards in %.3f s, %lld repaints of the window\n",
                BoardText(puzzle).c_str(), form.boards, taken, watch.repaints);
    boards += form.boards;
    seconds += taken;
  }
  std::printf("%lld boards in %.3f s: %.1f µs per board\n", boards, seconds,
              seconds * 1e6 / static_cast<double>(boards));
  return 0;
}
