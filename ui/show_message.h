// The program's message boxes.
#pragma once

class QString;
class QWidget;

namespace nonagrid {

// The application title: the caption of every message box.
inline constexpr char kApplicationTitle[] = "Nonagrid";

// Shows text in a modal box with one OK button, captioned with the application title,
// and returns when the user has closed it. parent may be null.
void ShowMessage(QWidget* parent, const QString& text);

// Asks text in a modal box captioned caption with the buttons Yes and No; true when the
// user answered Yes. parent may be null.
bool AskYesNo(QWidget* parent, const QString& caption, const QString& text);

}  // namespace nonagrid
