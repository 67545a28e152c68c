/*
 * Generates and solves puzzles on a worker thread until one's guess count falls in the range, then
 * passes its texts to the object's own thread by a queued call. Finish clears the thread there
 * before emitting Made, so a slot may call Make again at once.
 */
#include "ui/puzzle_maker.h"

#include <QMetaObject>
#include <QRandomGenerator>
#include <QThread>

#include "engine/engine.h"
#include "engine/generate_puzzle.h"

namespace nonagrid {
namespace {

TCellTexts TextsOf(const TBoard& puzzle) {
  TCellTexts texts;
  for (int c = 1; c <= kBoardSide; ++c) {
    for (int r = 1; r <= kBoardSide; ++r) {
      const std::string_view cell = puzzle.Cell(c, r);
      // Texts go by column first, from 0: cell (1, 9) lands in texts[0][8].
      texts[c - 1][r - 1] = cell.size() == 1 ? std::string(cell) : " ";
    }
  }
  return texts;
}

// The first puzzle of the seed in range; nothing once abandoned.
bool MakeInRange(std::uint64_t seed, TGuessRange range, const std::atomic<bool>& abandoned,
                 TCellTexts& texts) {
  for (std::uint64_t index = 0; !abandoned.load(std::memory_order_relaxed); ++index) {
    const TBoard puzzle = GeneratePuzzle(seed, index, TSymmetry::kNone);
    TNoTicker ticker;
    const std::int64_t guesses = SolveUnwatched(puzzle, ticker).guesses;
    // Both bounds are included: 5 to 5 accepts exactly 5 guesses.
    if (guesses >= range.least && guesses <= range.most) {
      texts = TextsOf(puzzle);
      return true;
    }
  }
  return false;
}

}  // namespace

TPuzzleMaker::TPuzzleMaker(QObject* parent) : QObject(parent) {}

TPuzzleMaker::~TPuzzleMaker() {
  if (thread_ == nullptr) return;
  // Must precede the wait, which would otherwise last until a puzzle fits.
  abandoned_ = true;
  thread_->wait();
  delete thread_;
}

void TPuzzleMaker::Make(TGuessRange range) {
  const std::uint64_t seed = QRandomGenerator::global()->generate64();
  thread_ = QThread::create([this, seed, range] {
    TCellTexts texts;
    if (!MakeInRange(seed, range, abandoned_, texts)) return;
    // Runs on this object's thread, and not at all once the object is gone.
    QMetaObject::invokeMethod(
        this, [this, texts] { Finish(texts); }, Qt::QueuedConnection);
  });
  thread_->start();
}

void TPuzzleMaker::Finish(const TCellTexts& texts) {
  // The worker may still be returning after queueing this call, and a running QThread must not be
  // deleted.
  thread_->wait();
  delete thread_;
  thread_ = nullptr;
  emit Made(texts);
}

}  // namespace nonagrid
