#include "platform/display_failure_guard.h"

#include <QFileInfo>
#include <QList>
#include <QString>
#include <algorithm>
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

// Whether the platform plugins that were tried said that they reached no display: xcb's
// and Wayland's words for it.
bool NoDisplayWasReached(const QList<HeldMessage>& messages) {
    return std::any_of(messages.begin(), messages.end(), [](const HeldMessage& message) {
        return message.text.contains(QLatin1String("could not connect to display")) ||
               message.text.contains(QLatin1String("Failed to create wl_display"));
    });
}

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        HeldState()->messages.append({type, QByteArray(context.category), text});
        return;
    }
    // Qt gives up when no platform plugin could start. For want of a display, the one line
    // says so; for any other reason (a misspelt plugin, a missing library), Qt's own
    // messages name it, and are passed on.
    const Held& held = *HeldState();
    if (NoDisplayWasReached(held.messages)) {
        std::fprintf(stderr, "%s\n", NoDisplayMessage(held.program).toLocal8Bit().constData());
    } else {
        for (const HeldMessage& message : held.messages) {
            std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
        }
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
    std::fflush(stderr);
    std::_Exit(1);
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
