#include "platform/display_failure_guard.h"

#include <QFileInfo>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace platform {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// One guard at a time, and Qt's handler is a plain function: the state is global.
struct Held {
    QString program;
    QList<HeldMessage> messages;
};
std::optional<Held>& HeldState() {
    static std::optional<Held> held;
    return held;
}

QString Described(const char* variable) {
    const QByteArray value = qgetenv(variable);
    return value.isEmpty() ? QStringLiteral("%1 ist nicht gesetzt").arg(QLatin1String(variable))
                           : QStringLiteral("%1=%2").arg(QLatin1String(variable),
                                                         QString::fromLocal8Bit(value));
}

// The line printed when no display can be reached, from the variables Qt looks at.
QString NoDisplayMessage(const QString& program) {
    return QStringLiteral(
               "%1: Das Fenster kann nicht geöffnet werden, denn keine Anzeige ist "
               "erreichbar (%2, %3).")
        .arg(program, Described("DISPLAY"), Described("WAYLAND_DISPLAY"));
}

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt gives up only when no platform plugin could start, which means no display.
        std::fprintf(stderr, "%s\n",
                     NoDisplayMessage(HeldState()->program).toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    HeldState()->messages.append({type, QByteArray(context.category), text});
}

QtMessageHandler StartHolding(const char* programPath) {
    HeldState().emplace().program = QFileInfo(QString::fromLocal8Bit(programPath)).fileName();
    return qInstallMessageHandler(HoldBack);
}

}  // namespace

DisplayFailureGuard::DisplayFailureGuard(const char* programPath)
    : previous_(StartHolding(programPath)) {}

DisplayFailureGuard::~DisplayFailureGuard() {
    Release();
}

void DisplayFailureGuard::Release() {
    if (!active_) {
        return;
    }
    active_ = false;
    qInstallMessageHandler(previous_);
    for (const HeldMessage& message : HeldState()->messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    HeldState().reset();
}

}  // namespace platform
