// Qt reports the failure as a fatal message and then aborts; the message handler is the one
// place left to end the process more gently.
#include "ui/display_opening.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <QString>

namespace nonagrid {
namespace {

struct THeldMessage {
  QtMsgType type;
  std::string category;
  std::string text;
};

std::vector<THeldMessage> heldMessages;
std::string displayName;

// The display Qt connects to: the one given with -display, or the environment's.
std::string DisplayName(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "-display") == 0) return argv[i + 1];
  }
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    if (displayName.empty()) {
      std::fputs("nonagrid: no display to open (DISPLAY is not set)\n", stderr);
    } else {
      std::fprintf(stderr, "nonagrid: cannot open display %s\n", displayName.c_str());
    }
    std::fflush(stderr);
    std::_Exit(1);
  }
  heldMessages.push_back(
      THeldMessage{type, context.category != nullptr ? context.category : "", text.toStdString()});
}

}  // namespace

TDisplayOpening::TDisplayOpening(int argc, char** argv) {
  displayName = DisplayName(argc, argv);
  previous_ = qInstallMessageHandler(HoldMessage);
}

TDisplayOpening::~TDisplayOpening() {
  qInstallMessageHandler(previous_);
  for (const THeldMessage& held : std::exchange(heldMessages, {})) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
    previous_(held.type, context, QString::fromStdString(held.text));
  }
}

}  // namespace nonagrid
