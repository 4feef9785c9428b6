#include "platform/application.h"

#include <QAbstractNativeEventFilter>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <utility>

#include "platform/message_boxes.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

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

// The program's icon, where it carries one, in every size it was drawn at.
void LoadIconResource() {
    const QDir folder(QStringLiteral(":/MAINICON"));
    QIcon icon;
    // Files are named by their size; telling QIcon spares it reading each file now.
    for (const QString& file : folder.entryList(QDir::Files)) {
        const int size = QFileInfo(file).baseName().toInt();
        icon.addFile(folder.filePath(file), QSize(size, size));
    }
    if (!icon.isNull()) {
        QApplication::setWindowIcon(icon);
    }
}

// The executable's path, or where there is no file to find, the name the program was
// started by.
QString ExecutablePath() {
    const QString path = QCoreApplication::applicationFilePath();
    return path.isEmpty() ? QCoreApplication::arguments().value(0) : path;
}

// Where Qt keeps its catalogues.
QString QtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

#ifdef Q_OS_WIN
// The separator of the user's current regional settings, read afresh: Qt's system locale
// keeps the locale it found at start-up.
char32_t UserDecimalSeparator() {
    wchar_t buffer[LOCALE_NAME_MAX_LENGTH];
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, buffer, LOCALE_NAME_MAX_LENGTH);
    return DecimalSeparatorOf(length > 0 ? QString::fromWCharArray(buffer, length - 1) : QString());
}

// Calls back on every WM_SETTINGCHANGE that reaches one of the application's windows.
class SettingsChangeFilter final : public QAbstractNativeEventFilter {
  public:
    explicit SettingsChangeFilter(std::function<void()> onChange)
        : onChange_(std::move(onChange)) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType == "windows_generic_MSG" &&
            static_cast<const MSG*>(message)->message == WM_SETTINGCHANGE) {
            onChange_();
        }
        return false;
    }

  private:
    std::function<void()> onChange_;
};
#endif

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv),
      title_(ApplicationTitle(ExecutablePath())),
      decimalSeparator_(DecimalSeparatorOf(QLocale::system())) {
    // Qt's own texts, in context menus and standard buttons, are German in every locale,
    // like the tool's. Without the catalogue they stay English and the tool still runs.
    if (LoadQtGermanTexts(qtGermanTexts_, QtTranslationsFolder())) {
        installTranslator(&qtGermanTexts_);
    }
    InstallFontFallbacks();
    LoadIconResource();
#ifdef Q_OS_WIN
    settingsChangeFilter_ = std::make_unique<SettingsChangeFilter>(
        [this] { SetDecimalSeparator(UserDecimalSeparator()); });
    installNativeEventFilter(settingsChangeFilter_.get());
#endif
}

TApplication::~TApplication() = default;

void TApplication::Dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        HandleException(error);
    }
}

void TApplication::SetErrorWording(std::function<std::string(std::string)> wording) {
    errorWording_ = std::move(wording);
}

void TApplication::HandleException(const std::exception& error) {
    std::string message = error.what();
    if (errorWording_) {
        message = errorWording_(std::move(message));
    }
    // The message quotes nothing for the box to shorten.
    ShowBox(title_, BoxIcon::kError,
            {.before = {}, .quote = {}, .after = QString::fromStdString(message)}, 0);
}

bool TApplication::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        SetDecimalSeparator(DecimalSeparatorOf(QLocale()));
    }
    return QApplication::event(event);
}

void TApplication::SetDecimalSeparator(char32_t separator) {
    if (separator != decimalSeparator_) {
        decimalSeparator_ = separator;
        emit DecimalSeparatorChanged();
    }
}

TApplication& Application() {
    auto* application = qobject_cast<TApplication*>(QCoreApplication::instance());
    if (application == nullptr) {
        qFatal("platform::Application() needs a running TApplication");
    }
    return *application;
}

QString ApplicationTitle(const QString& executablePath) {
    const QString fileName = QFileInfo(executablePath).fileName();
    const QString name = fileName.left(fileName.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

bool LoadQtGermanTexts(QTranslator& translator, const QString& folder) {
    return translator.load(QStringLiteral("qtbase_de"), folder);
}

char32_t DecimalSeparatorOf(const QLocale& locale) {
    return DecimalSeparatorOf(locale.decimalPoint());
}

char32_t DecimalSeparatorOf(const QString& decimalPoint) {
    const QList<uint> characters = decimalPoint.toUcs4();
    return characters.size() == 1 ? char32_t{characters.front()} : U'.';
}

}  // namespace platform
