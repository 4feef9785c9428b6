#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>
#include <exception>
#include <functional>
#include <memory>
#include <string>

class QAbstractNativeEventFilter;

namespace platform {

// The application object: its title for message and error boxes, Qt's own texts in German,
// the user's decimal separator, the icon resource MAINICON when the program carries one, and the
// default handler that reports errors escaping an event handler.
class TApplication : public QApplication {
    Q_OBJECT

  public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    TApplication(TApplication&&) = delete;
    TApplication& operator=(TApplication&&) = delete;

    // The executable's file name, cut at its first dot, every letter after the first in
    // lower case.
    const QString& Title() const { return title_; }
    char32_t DecimalSeparator() const { return decimalSeparator_; }

    // Runs an event handler's work. Exceptions must not pass through Qt's signal and event
    // dispatch, so each slot hands its work to this boundary: whatever escapes it is shown
    // in the error box, and the window stays as it was.
    void Dispatch(const std::function<void()>& handler);
    // How the error box words an escaped exception's message (UTF-8); the message as it is
    // until a window sets its own.
    void SetErrorWording(std::function<std::string(std::string)> wording);

  signals:
    // The user's regional settings now give another decimal separator.
    void DecimalSeparatorChanged();

  protected:
    bool event(QEvent* event) override;

  private:
    // The default handler: the error box with the error icon and the worded message.
    void HandleException(const std::exception& error);
    void SetDecimalSeparator(char32_t separator);

    QString title_;
    std::function<std::string(std::string)> errorWording_;
    QTranslator qtGermanTexts_;
    char32_t decimalSeparator_ = U'.';
    // Windows announces changed regional settings to windows only, not through Qt.
    std::unique_ptr<QAbstractNativeEventFilter> settingsChangeFilter_;
};

// The one application object; ends the program with a message where there is none.
TApplication& Application();

QString ApplicationTitle(const QString& executablePath);

// Reads Qt's German catalogue from folder; false where it is missing or unreadable.
bool LoadQtGermanTexts(QTranslator& translator, const QString& folder);

// The first character of the locale's decimal point; the full stop when there is none or
// the locale uses more than one character.
char32_t DecimalSeparatorOf(const QLocale& locale);
char32_t DecimalSeparatorOf(const QString& decimalPoint);

}  // namespace platform
