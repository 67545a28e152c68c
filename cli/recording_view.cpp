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

// A part is handed over once it is full, after the call that filled it: the slack is
// what one call usually adds.
constexpr std::size_t kPartSlackBytes = 1024;

}  // namespace

TRecordingView::TRecordingView(bool trace, TPuzzleOutput* output) : trace_(trace), output_(output) {
  if (trace_ && output_ != nullptr) {
    text_.reserve(kTracePartBytes + kPartSlackBytes);
  }
}

void TRecordingView::Explain(const TBoard& start) {
  explanation_.emplace(start);
  if (output_ != nullptr) {
    text_.reserve(kTracePartBytes + kPartSlackBytes);
  }
}

void TRecordingView::Ended(bool solved) {
  if (explanation_) {
    explanation_->Ended(solved, text_);
  }
}

void TRecordingView::ShowBoard(const TBoard& board) {
  if (output_ != nullptr) {
    output_->OnBoard();
  }
  lastBoard_ = board;
  tally_.Shown();
  if (trace_) {
    text_ += "show ";
    AppendBoardText(text_, board);
    text_ += '\n';
  }
  if (explanation_) {
    explanation_->Shown(board, text_);
  }
  HandOverFullPart();
}

void TRecordingView::SetCellColor(int c, int r, TColor colour) {
  tally_.Coloured(colour);
  if (trace_) {
    text_ += "color ";
    text_ += std::to_string(c);
    text_ += ' ';
    text_ += std::to_string(r);
    text_ += ' ';
    AppendColourName(text_, colour);
    text_ += '\n';
  }
  if (explanation_) {
    explanation_->Coloured(c, r, colour, text_);
  }
  HandOverFullPart();
}

// A part is handed over whole and a new one started at its full size, so that a trace of
// any length costs at most about two parts of memory here.
void TRecordingView::HandOverFullPart() {
  if (output_ == nullptr || text_.size() < kTracePartBytes) {
    return;
  }
  std::string full = std::move(text_);
  text_.clear();
  text_.reserve(kTracePartBytes + kPartSlackBytes);
  output_->TakePart(full);
}

}  // namespace nonagrid
