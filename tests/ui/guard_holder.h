// A helper process that takes the single-instance guard, for the tests of the guard.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace nonagrid::test {

inline constexpr int kWaitMs = 30000;

// A process that tries to take the guard; one that got it lets go when this is destroyed.
class Holder : public QProcess {
 public:
  ~Holder() override {
    closeWriteChannel();
    waitForFinished(kWaitMs);
  }

  // Starts with runtimeDir as its runtime directory (none when empty) and returns the
  // holder's answer.
  QByteArray takeGuard(const QString& runtimeDir) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (runtimeDir.isEmpty()) {
      environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    } else {
      environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    }
    setProcessEnvironment(environment);
    setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcess::start(QStringLiteral(GUARD_HOLDER_BINARY), {});
    if (!waitForStarted(kWaitMs)) return "not started";
    while (!canReadLine() && waitForReadyRead(kWaitMs)) {
    }
    return readLine().trimmed();
  }
};

}  // namespace nonagrid::test
