#include "platform/application.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QStringList>

#include "platform/exceptions.h"
#include "platform/message_boxes.h"

namespace platform {
namespace {

// Forms ask for the classic Windows dialog font. Where it is missing, a sans-serif face of
// similar proportions keeps sizes and weights as requested.
void InstallFontFallbacks() {
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
         QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
}

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv),
      title_(ApplicationTitle(QCoreApplication::applicationFilePath())),
      decimalSeparator_(DecimalSeparatorOf(QLocale::system())) {
    InstallFontFallbacks();
    const QString icon = QStringLiteral(":/MAINICON.svg");
    if (QFile::exists(icon)) {
        setWindowIcon(QIcon(icon));
    }
}

void TApplication::Dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        HandleException(error);
    }
}

void TApplication::HandleException(const std::exception& error) {
    const auto* own = dynamic_cast<const Exception*>(&error);
    const std::string& message = own ? own->message() : std::string(error.what());
    ShowErrorBox(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
}

bool TApplication::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        decimalSeparator_ = DecimalSeparatorOf(QLocale());
    }
    return QApplication::event(event);
}

TApplication& Application() {
    return *static_cast<TApplication*>(QCoreApplication::instance());
}

QString ApplicationTitle(const QString& executablePath) {
    const QString fileName = QFileInfo(executablePath).fileName();
    const QString name = fileName.left(fileName.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

char32_t DecimalSeparatorOf(const QLocale& locale) {
    const QList<uint> characters = locale.decimalPoint().toUcs4();
    return characters.size() == 1 ? char32_t{characters.front()} : U'.';
}

}  // namespace platform
