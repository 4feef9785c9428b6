/*
 * Checks the application object and its helpers: title, error box, decimal separator, Qt's German
 * texts and messages held during start-up. Qt Test runs each private slot as a test, and a slot
 * ending in _data supplies the rows that its namesake fetches by column name. Several tests share
 * process-wide state, such as the running application, the message handler and, on Windows, the
 * user's regional settings, so what a test changes there can reach the ones after it.
 */
#include "platform/application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/display_failure_guard.h"
#include "support/message_box_watcher.h"
#include "support/qt_test_main.h"

#ifdef Q_OS_WIN
#include <windows.h>
#include <QAbstractEventDispatcher>
#endif

// Named like the categories of Qt's platform plugins, whose messages the guard test imitates.
Q_LOGGING_CATEGORY(lcPlatformPlugin, "qt.qpa.test")

class ApplicationTest : public QObject {
    Q_OBJECT

    struct HandedOn {
        QtMsgType type;
        // A copy of the name, because the log context carries only a pointer to it.
        QByteArray category;
        QString text;
    };

  private slots:
    // The rows fix the rule: take the last part of the path, cut it at its first dot, keep the
    // first letter and put the rest in lower case. "PROJECT1.EXE" becomes "Project1", while
    // "dEZIMAL" keeps its small d.
    void titleComesFromTheExecutableName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain name") << "/usr/bin/dezimalbruch"
                                    << "dezimalbruch";
        QTest::newRow("capitals after the first") << "/opt/DezimalBruch"
                                                  << "Dezimalbruch";
        QTest::newRow("cut at the first dot") << "C:/Programme/PROJECT1.EXE"
                                              << "Project1";
        QTest::newRow("dots in folders do not count") << "/a.b/c.d/Rechner.tar.gz"
                                                      << "Rechner";
        QTest::newRow("umlauts") << "/x/ÜBERSICHT"
                                 << "Übersicht";
        QTest::newRow("first letter kept as it is") << "/x/dEZIMAL"
                                                    << "dezimal";
    }
    void titleComesFromTheExecutableName() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(platform::ApplicationTitle(path), title);
    }

    void theRunningApplicationHasItsTitle() {
        QCOMPARE(platform::Application().Title(), QStringLiteral("application_tests"));
        // Qt falls back to the application name while no display name is set, so this fails if a
        // different display name has been given.
        QVERIFY(QGuiApplication::applicationDisplayName() == QCoreApplication::applicationName());
    }

    // An exception that escapes an event handler's work ends in the error box, worded as
    // the window asks; the application goes on.
    void escapedErrorsShowTheErrorBox_data() {
        QTest::addColumn<bool>("worded");
        QTest::addColumn<QString>("shown");
        QTest::newRow("as it is") << false << "Speicher erschöpft";
        QTest::newRow("worded by the window") << true << "Speicher erschöpft!";
    }
    void escapedErrorsShowTheErrorBox() {
        QFETCH(bool, worded);
        QFETCH(QString, shown);
        // Left empty for the first row, which stands for a window that asks for no wording of its
        // own; the message must then appear unchanged.
        std::function<std::string(std::string)> wording;
        if (worded) {
            wording = [](const std::string& message) { return message + '!'; };
        }
        platform::Application().SetErrorWording(wording);
        // Set up before Dispatch so that it is in place when the box opens.
        MessageBoxWatcher boxes;
        // The exception has to end inside Dispatch; if it came out, the checks below would not be
        // reached.
        platform::Application().Dispatch([] { throw std::runtime_error("Speicher erschöpft"); });
        QCOMPARE(boxes.seen.size(), 1);
        const SeenMessageBox& box = boxes.seen.front();
        QCOMPARE(box.text, shown);
        VerifyOkBox(box, QMessageBox::Critical);
    }

    void separatorIsTheLocalesSingleDecimalCharacter_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<uint>("separator");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << uint(U',');
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << uint(U'.');
        // This separator lies outside ASCII, so it needs a full code point and not a char.
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << uint(U'\u066B');
        QTest::newRow("C") << QLocale::c() << uint(U'.');
    }
    void separatorIsTheLocalesSingleDecimalCharacter() {
        QFETCH(QLocale, locale);
        QFETCH(uint, separator);
        // Both sides are uint because QCOMPARE wants equal types and can print numbers when they
        // differ.
        QCOMPARE(uint(platform::DecimalSeparatorOf(locale)), separator);
    }

    void qtsGermanCatalogueIsLoadedWhereItExists() {
        QTranslator translator;
        QVERIFY(platform::LoadQtGermanTexts(translator,
                                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        // Asks the translator directly, which shows that the catalogue was loaded.
        QCOMPARE(translator.translate("QLineEdit", "Select All"),
                 QStringLiteral("Alles auswählen"));
        // Goes through the application, which consults installed translators, so loading alone
        // would not be enough. The translator's destructor takes it out of the application again.
        QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"),
                 QStringLiteral("Alles auswählen"));
    }

    // Without the catalogue Qt's texts stay English, and the tool runs all the same.
    void aMissingCatalogueIsNoError() {
        const QTemporaryDir emptyFolder;
        QTranslator translator;
        QVERIFY(!platform::LoadQtGermanTexts(translator, emptyFolder.path()));
        QVERIFY(translator.isEmpty());
    }

    // What Qt says while the application object starts is held back, and handed on after
    // as it came: Qt's default message pattern shows the category ("qt.qpa.xcb: …").
    void heldMessagesKeepTheirTypeAndCategory() {
        // Static because the handler below must convert to a plain function pointer and so cannot
        // capture a local. It outlives the test and is therefore cleared first.
        static QList<HandedOn> handedOn;
        handedOn.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                handedOn.append({type, QByteArray(context.category), text});
            });
        {
            // Created after the recording handler is installed, so that the guard holds messages
            // back from that handler and later passes them on to it.
            platform::DisplayFailureGuard guard("/usr/bin/dezimalbruch");
            qCWarning(lcPlatformPlugin, "kein Bildschirm hier");
            qCInfo(lcPlatformPlugin, "noch ein Versuch");
            // Nothing may arrive before Release; without this check a guard that let messages
            // straight through would pass as well.
            QVERIFY(handedOn.isEmpty());
            guard.Release();
        }
        // Put back before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the recording handler installed.
        qInstallMessageHandler(previous);
        QCOMPARE(handedOn.size(), 2);
        QCOMPARE(handedOn[0].type, QtWarningMsg);
        QCOMPARE(handedOn[0].category, QByteArray("qt.qpa.test"));
        QCOMPARE(handedOn[0].text, QStringLiteral("kein Bildschirm hier"));
        QCOMPARE(handedOn[1].type, QtInfoMsg);
        QCOMPARE(handedOn[1].category, QByteArray("qt.qpa.test"));
    }

    void startUpReadsTheSystemSeparator() {
        QCOMPARE(uint(platform::Application().DecimalSeparator()),
                 uint(platform::DecimalSeparatorOf(QLocale::system())));
        // Holds only where the system locale writes a comma, so the test depends on the
        // environment it is run in.
        QCOMPARE(uint(platform::Application().DecimalSeparator()), uint(U','));
    }

#ifdef Q_OS_WIN
    // Windows announces changed regional settings with WM_SETTINGCHANGE, which the windows
    // platform hands to native event filters as this does.
    void aSeparatorChangedInTheSettingsIsReadAgain() {
        wchar_t saved[LOCALE_NAME_MAX_LENGTH];
        QVERIFY(
            GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved, LOCALE_NAME_MAX_LENGTH));
        // Runs on every way out, including the early return of a failed QVERIFY. The announcement
        // makes the application read the restored value, not just Windows.
        const auto restore = qScopeGuard([&] {
            SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved);
            AnnounceSettingsChange();
        });

        QVERIFY(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L";"));
        // The setting has changed but nobody has announced it, so the application must still
        // report the separator it read before.
        QCOMPARE(uint(platform::Application().DecimalSeparator()), uint(U','));
        AnnounceSettingsChange();
        QCOMPARE(uint(platform::Application().DecimalSeparator()), uint(U';'));

        // Two characters cannot serve as a single separator; the expected answer is then the full
        // stop.
        QVERIFY(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L"<>"));
        AnnounceSettingsChange();
        QCOMPARE(uint(platform::Application().DecimalSeparator()), uint(U'.'));
    }

  private:
    // Builds the message Windows sends for regional settings, with "intl" as its text, and passes
    // it straight to the native event filters. No event loop is involved, so callers can check the
    // effect on the next line.
    static void AnnounceSettingsChange() {
        MSG message{};
        message.message = WM_SETTINGCHANGE;
        message.lParam = reinterpret_cast<LPARAM>(L"intl");
        qintptr result = 0;
        QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &message,
                                                                &result);
    }
#endif
};

int main(int argc, char** argv) {
    return RunQtTest<ApplicationTest>(argc, argv);
}

#include "application_test.moc"
