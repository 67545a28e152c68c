#include "cli/recording_view.h"

#include "cli/board_text.h"

namespace nonagrid {
namespace {

void AppendColourName(std::string& out, TColor colour) {
  if (colour == kRed) {
    out += "red";
  } else if (colour == kBlack) {
    out += "black";
  } else {
    out += std::to_string(colour);
  }
}

}  // namespace

TRecordingView::TRecordingView(bool trace, TPuzzleOutput* output) : trace_(trace), output_(output) {
  if (trace_ && output_ != nullptr) {
    traceText_.reserve(kTracePartBytes + 128);
  }
}

void TRecordingView::ShowBoard(const TBoard& board) {
  if (output_ != nullptr) {
    output_->ThrowIfStopped();
  }
  lastBoard_ = board;
  tally_.Shown();
  if (trace_) {
    traceText_ += "show ";
    AppendBoardText(traceText_, board);
    traceText_ += '\n';
    HandOverFullPart();
  }
}

void TRecordingView::SetCellColor(int c, int r, TColor colour) {
  tally_.Coloured(colour);
  if (trace_) {
    traceText_ += "color ";
    traceText_ += std::to_string(c);
    traceText_ += ' ';
    traceText_ += std::to_string(r);
    traceText_ += ' ';
    AppendColourName(traceText_, colour);
    traceText_ += '\n';
    HandOverFullPart();
  }
}

// A part is handed over whole and a new one started at its full size, so that a trace of
// any length costs at most about two parts of memory here.
void TRecordingView::HandOverFullPart() {
  if (output_ == nullptr || traceText_.size() < kTracePartBytes) {
    return;
  }
  std::string full = std::move(traceText_);
  traceText_.clear();
  traceText_.reserve(kTracePartBytes + 128);
  output_->TakePart(full);
}

}  // namespace nonagrid
