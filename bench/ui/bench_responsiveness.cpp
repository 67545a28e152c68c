// How quickly the window answers typing while a search runs: keys are posted to a cell from
// another thread at random moments, as the window system would deliver them, and each is
// timed from its posting until the cell shows its digit.
//
//   bench_responsiveness [KEYS [SPEED]]
//
// KEYS keys (default 60), typed with the speed control at SPEED (default 100: one second a
// board, waited out in 100 ms slices; below 10 the search never waits and handles events
// once a board). The last line reads "worst delay over <keys> keys: <ms> ms". The program
// ends by closing the window during the search, as a user would.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "bench_window.h"
#include "ui/pasted_puzzle.h"
#include "ui/search_pause.h"

namespace nonagrid::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Puzzles whose searches outlast the run by far at their speeds: the first of top1465 when
// the search waits between boards, and one with no solution whose search shows 30.5 million
// boards when it does not.
constexpr char kWaitingPuzzle[] =
    "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";
constexpr char kRushingPuzzle[] =
    "61....3.....1...7.....7.........1......6...........2...6.8...3..8.........7....51";
// Cell (1, 1) holds a given: the search only ever writes that digit there, so the typed
// digits below show there only when their keys take effect.
constexpr int kGivenColumn = 1;
constexpr int kGivenRow = 1;
constexpr int kSlowest = 100;
constexpr int kGiveUpMs = 120000;

// The digits to type: never the given, never the same twice in a row.
std::vector<int> DigitsToType(int keys, int given) {
  std::vector<int> others;
  for (int digit = 1; digit <= 9; ++digit) {
    if (digit != given) others.push_back(digit);
  }
  std::vector<int> digits;
  for (int i = 0; i < keys; ++i)
    digits.push_back(others[static_cast<std::size_t>(i) % others.size()]);
  return digits;
}

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

void Finish(const std::vector<Clock::time_point>& posted,
            const std::vector<Clock::time_point>& shown, TForm1& form) {
  std::vector<double> sorted;
  for (std::size_t i = 0; i < posted.size(); ++i) {
    sorted.push_back(Milliseconds(shown[i] - posted[i]));
  }
  std::sort(sorted.begin(), sorted.end());
  std::printf("median delay %.2f ms, 95th percentile %.2f ms\n", sorted[sorted.size() / 2],
              sorted[sorted.size() * 95 / 100]);
  std::printf("worst delay over %zu keys: %.2f ms\n", sorted.size(), sorted.back());
  std::fflush(stdout);
  // Closing the window ends the search, and with it the process (exit code 0), once this
  // round of event handling is over.
  form.close();
}

}  // namespace
}  // namespace nonagrid::bench

int main(int argc, char* argv[]) {
  using namespace nonagrid::bench;
  TBenchApplication application(argc, argv);
  const int keys = std::max(1, argc > 1 ? std::atoi(argv[1]) : 60);
  const int speed = std::clamp(argc > 2 ? std::atoi(argv[2]) : kSlowest, 0, kSlowest);
  const char* const puzzleLine = nonagrid::PauseSlices(speed) > 0 ? kWaitingPuzzle : kRushingPuzzle;
  const std::vector<int> digits = DigitsToType(keys, puzzleLine[0] - '0');
  std::vector<Clock::time_point> posted(static_cast<std::size_t>(keys));
  std::vector<Clock::time_point> shown(static_cast<std::size_t>(keys));

  nonagrid::TForm1 form;
  ShowForm(form);
  PutPuzzle(form, nonagrid::BoardFromCellTexts(nonagrid::ReadPastedPuzzle(puzzleLine)->texts));
  SetSpeed(form, speed);
  QLineEdit* cell = form.Board().Cell(kGivenColumn, kGivenRow);

  std::size_t next = 0;
  QObject::connect(cell, &QLineEdit::textChanged, cell, [&](const QString& text) {
    if (next >= digits.size() || text != QString::number(digits[next])) return;
    shown[next] = Clock::now();
    if (++next == digits.size()) Finish(posted, shown, form);
  });
  QTimer::singleShot(kGiveUpMs, [&] {
    std::fprintf(stderr, "only %zu of %d keys took effect\n", next, keys);
    std::_Exit(1);
  });

  // Key events name the keyboard they come from; the first one made creates it, and that
  // must happen on this thread, which owns the application.
  QInputDevice::primaryKeyboard();
  std::thread typist([&] {
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> pause(15, 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int i = 0; i < keys; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
      const int digit = digits[static_cast<std::size_t>(i)];
      posted[static_cast<std::size_t>(i)] = Clock::now();
      QCoreApplication::postEvent(cell, new QKeyEvent(QEvent::KeyPress, Qt::Key_0 + digit,
                                                      Qt::NoModifier, QString::number(digit)));
    }
  });
  typist.detach();

  form.findChild<QPushButton*>(QStringLiteral("Start"))->click();
  std::fprintf(stderr, "the search ended before the keys were typed\n");
  return 1;
}
