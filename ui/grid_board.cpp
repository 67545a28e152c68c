#include "ui/grid_board.h"

#include <QLineEdit>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include "ui/board_colours.h"
#include "ui/board_ground.h"
#include "ui/cell_description.h"
#include "ui/grid_geometry.h"
#include "ui/reader_tree.h"

namespace nonagrid {
namespace {

// The one walk over the 81 places, in reading order: row by row, each from left to right,
// which is also the order of the cells' names and of their tab stops.
template <typename Visit>
void ForEachPlace(Visit visit) {
  for (int r = 1; r <= kBoardSide; ++r) {
    for (int c = 1; c <= kBoardSide; ++c) visit(c, r);
  }
}

// The column (or row) whose span from first to last holds the coordinate.
template <typename Span>
std::optional<int> LineOfSquares(int coordinate, Span span) {
  for (int i = 1; i <= kBoardSide; ++i) {
    const auto [first, last] = span(i);
    if (coordinate >= first && coordinate <= last) return i;
  }
  return std::nullopt;
}

// A screen reader hears a cell's state at most this often while a search hurries: a few
// times a second is as fast as anyone listens.
constexpr int kReadersEveryMs = 250;

// A right click on a cell opens the board's menu, which the window shows, not the edit's.
TCellEdit* CreateCell(QWidget& window, QWidget& ground, int c, int r) {
  auto* edit = new TCellEdit(&window);
  edit->setText(QStringLiteral("X"));
  edit->setObjectName(QStringLiteral("Edit%1").arg((r - 1) * kBoardSide + c));
  edit->setGeometry(CellRect(c, r));
  edit->SetSquare(ground, CellSquare(c, r));
  edit->setAccessibleName(QStringLiteral("Row %1, column %2").arg(r).arg(c));
  edit->setContextMenuPolicy(Qt::NoContextMenu);
  edit->installEventFilter(&window);
  return edit;
}

// A cell the search will show as it is: a digit, or whatever single character the user
// put there. Blank cells and longer texts are the search's to fill.
bool IsGiven(const QString& text) { return text.size() == 1 && text.front() != QLatin1Char(' '); }

}  // namespace

// The ground comes first, so that everything else stands on it.
TGridBoard::TGridBoard(QWidget& window, const TCellEdits& cells) : QObject(&window), cells_(cells) {
  auto* ground = new TBoardGround(&window, cells);
  HideFromReaders(*ground);
  for (int n = 1; n <= 4; ++n) {
    HideFromReaders(
        *new TSeparatorBar(&window, QStringLiteral("Panel%1").arg(n), kBoxLines[n - 1], cells));
  }
  readersPause_.setSingleShot(true);
  readersPause_.setInterval(kReadersEveryMs);
  connect(&readersPause_, &QTimer::timeout, this, [this] {
    if (readersBehind_) TellReaders();
  });
  QWidget* previous = nullptr;
  ForEachPlace([&](int c, int r) {
    TCellEdit* edit = CreateCell(window, *ground, c, r);
    connect(edit, &QLineEdit::textEdited, this, [this, c, r] { emit Edited({c, r}); });
    connect(edit, &QLineEdit::textChanged, this, &TGridBoard::ReadersDue);
    if (previous != nullptr) QWidget::setTabOrder(previous, edit);
    previous = edit;
  });
}

bool TGridBoard::Contains(const QPoint& point) {
  return BoardRect().adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth).contains(point);
}

std::optional<TCellPlace> TGridBoard::CellAt(const QPoint& point) {
  const std::optional<int> c = LineOfSquares(point.x(), [](int i) {
    const QRect square = CellSquare(i, 1);
    return TLineSpan{square.left(), square.right()};
  });
  const std::optional<int> r = LineOfSquares(point.y(), [](int i) {
    const QRect square = CellSquare(1, i);
    return TLineSpan{square.top(), square.bottom()};
  });
  if (!c || !r) return std::nullopt;
  return TCellPlace{*c, *r};
}

QRect TGridBoard::CellSquare(int c, int r) { return nonagrid::CellSquare(c, r); }

std::optional<TCellPlace> TGridBoard::PlaceOf(const QWidget* cell) const {
  std::optional<TCellPlace> place;
  ForEachPlace([&](int c, int r) {
    if (Cell(c, r) == cell) place = TCellPlace{c, r};
  });
  return place;
}

// Cell texts can hold anything the clipboard put there. UTF-8 keeps every character as it
// is; the engine's board keeps the first 9 bytes of a longer text, and a cell holding
// anything but a digit can never be part of a solution, however its bytes are cut.
TCellTexts TGridBoard::Texts() const {
  TCellTexts texts;
  ForEachPlace([&](int c, int r) { texts[c - 1][r - 1] = Cell(c, r)->text().toStdString(); });
  return texts;
}

void TGridBoard::ShowTexts(const TCellTexts& texts) {
  ForEachPlace([&](int c, int r) {
    Cell(c, r)->setText(QString::fromStdString(texts[c - 1][r - 1]));
    TakeColour(c, r, kBlack);
  });
  ShowPicture();
  EndSearchLook();
}

// Fonts change only with a cell's givenness, never per board.
void TGridBoard::StartSearchLook() {
  ForEachPlace([this](int c, int r) {
    TakeColour(c, r, kBlack);
    Cell(c, r)->SetGiven(IsGiven(Cell(c, r)->text()));
  });
  ShowPicture();
  ReadersDue();
}

void TGridBoard::EndSearchLook() {
  ForEachPlace([this](int c, int r) {
    Cell(c, r)->SetGiven(true);
    Cell(c, r)->SetMarks({});
  });
  ReadersDue();
}

// Otherwise the red a search left on a cell would go on to mark a digit the user typed.
void TGridBoard::TakeEdit(TCellPlace place) {
  TakeColour(place.c, place.r, kBlack);
  ShowPicture();
  EndSearchLook();
}

void TGridBoard::TakeColours(const TRedCells& red) {
  ForEachPlace([&](int c, int r) { TakeColour(c, r, red.IsRed(c, r) ? kRed : kBlack); });
}

void TGridBoard::ShowPicture() {
  if (picture_.Pending()) {
    ForEachPlace([this](int c, int r) { picture_.PassTo(c, r, *Cell(c, r)); });
    picture_.Passed();
    ReadersDue();
  }
  pacer_.Passed();
}

// Unbound cells (before the window binds them) have nothing to tell yet.
void TGridBoard::TellReaders() {
  readersBehind_ = false;
  readersPause_.start();
  ForEachPlace([this](int c, int r) {
    TCellEdit* cell = Cell(c, r);
    if (cell == nullptr) return;
    const QString description = CellDescription(*cell);
    if (cell->accessibleDescription() != description) cell->setAccessibleDescription(description);
  });
}

// The first change after a quiet spell is told at once, the rest when the pause is over.
void TGridBoard::ReadersDue() {
  if (readersPause_.isActive()) {
    readersBehind_ = true;
  } else {
    TellReaders();
  }
}

}  // namespace nonagrid
