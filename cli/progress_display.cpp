/*
 * Formats progress as text and keeps it on one terminal line. Update draws at a limited rate,
 * while Message and Clear erase what is drawn. They share shown_, which tells whether a bar is on
 * the line now.
 */
#include "cli/progress_display.h"

#include <algorithm>
#include <cstdio>

namespace nonagrid {
namespace {

constexpr double kQuietSeconds = 1.0;
constexpr double kRedrawSeconds = 0.1;
constexpr int kBarWidth = 30;
// Back to the start of the line and erase it, so that a shorter text leaves no remains.
constexpr const char* kEraseLine = "\r\033[K";

}  // namespace

std::string ProgressText(const TProgress& progress, double seconds) {
  const double rate = seconds > 0 ? static_cast<double>(progress.puzzles) / seconds : 0.0;
  char counts[100];
  std::snprintf(counts, sizeof counts, "%lld puzzles  %.0f/s",
                static_cast<long long>(progress.puzzles), rate);
  // A total of 0, as from empty files, would make the division below 0/0.
  if (!progress.totalBytes || *progress.totalBytes == 0) {
    return counts;
  }
  // The cap keeps filled within kBarWidth when more bytes are read than the total foresaw;
  // otherwise the count of dots would go negative.
  const double share = std::min(
      1.0, static_cast<double>(progress.bytesRead) / static_cast<double>(*progress.totalBytes));
  // Rounds down: a share of 0.25 gives 7 of 30 marks.
  const int filled = static_cast<int>(share * kBarWidth);
  std::string text(1, '[');
  text.append(filled, '#').append(kBarWidth - filled, '.').append(1, ']');
  char percent[16];
  std::snprintf(percent, sizeof percent, " %3d%%  ", static_cast<int>(share * 100));
  return text.append(percent).append(counts);
}

void TProgressDisplay::Update(const TProgress& progress, double seconds) {
  if (!enabled_ || seconds <= kQuietSeconds) {
    return;
  }
  // After Clear the interval does not apply, so the bar returns at the next Update.
  if (shown_ && seconds - lastDrawn_ < kRedrawSeconds) {
    return;
  }
  err_ << kEraseLine << ProgressText(progress, seconds) << std::flush;
  shown_ = true;
  lastDrawn_ = seconds;
}

void TProgressDisplay::Message(const std::string& line) {
  Clear();
  err_ << line << '\n';
}

void TProgressDisplay::Clear() {
  if (shown_) {
    err_ << kEraseLine << std::flush;
    shown_ = false;
  }
}

}  // namespace nonagrid
