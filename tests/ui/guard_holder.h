// A helper process that takes a single-instance guard, for the tests of the guard.
#pragma once

#include <utility>

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace nonagrid::test {

inline constexpr int kWaitMs = 30000;

// A guard of the test's own, apart from the user's copy of the program and from the tests
// run by any other process.
inline QString TestGuardName() {
  return QStringLiteral("Nonagrid test %1").arg(QCoreApplication::applicationPid());
}

// A process that tries to take the guard; one that got it lets go when this is destroyed.
class Holder : public QProcess {
 public:
  explicit Holder(QString guard = TestGuardName()) : guard_(std::move(guard)) {}
  ~Holder() override {
    closeWriteChannel();
    waitForFinished(kWaitMs);
  }

  // Starts with runtimeDir as its runtime directory (none when empty) and returns the
  // holder's answer.
  QByteArray takeGuard(const QString& runtimeDir) {
    startHolder(runtimeDir);
    return answer();
  }

  // Starts the holder without waiting for its answer.
  void startHolder(const QString& runtimeDir) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (runtimeDir.isEmpty()) {
      environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    } else {
      environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    }
    setProcessEnvironment(environment);
    setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcess::start(QStringLiteral(GUARD_HOLDER_BINARY), {guard_});
  }

  // "taken" or "refused", once the holder has said it.
  QByteArray answer() {
    if (!waitForStarted(kWaitMs)) return "not started";
    while (!canReadLine() && waitForReadyRead(kWaitMs)) {
    }
    return readLine().trimmed();
  }

 private:
  QString guard_;
};

}  // namespace nonagrid::test
