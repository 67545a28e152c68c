// Making a new puzzle for the window on a thread of its own, so that the window goes on
// answering while it is made.
#pragma once

#include <atomic>
#include <cstdint>

#include <QObject>

#include "engine/cell_texts.h"

class QThread;

namespace nonagrid {

// How much guessing the window's search is to need, in digits tried (the figure
// nonagrid-solve --stats calls guesses=).
struct TGuessRange {
  std::int64_t least = 0;
  std::int64_t most = 0;
};

class TPuzzleMaker : public QObject {
  Q_OBJECT

 public:
  explicit TPuzzleMaker(QObject* parent = nullptr);
  // A puzzle under way is abandoned: the thread stops before its next try and is waited for.
  ~TPuzzleMaker() override;
  TPuzzleMaker(const TPuzzleMaker&) = delete;
  TPuzzleMaker& operator=(const TPuzzleMaker&) = delete;

  // From Make until Made.
  bool Busy() const { return thread_ != nullptr; }
  // Starts on a puzzle of a new seed with one solution, minimal, whose search tries as many
  // digits as range says; Made brings it on this object's thread. Only when not Busy.
  void Make(TGuessRange range);

 signals:
  // The givens as the cells' texts, " " for an empty cell.
  void Made(const nonagrid::TCellTexts& texts);

 private:
  void Finish(const TCellTexts& texts);

  QThread* thread_ = nullptr;
  std::atomic<bool> abandoned_{false};
};

}  // namespace nonagrid
