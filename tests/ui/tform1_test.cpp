/*
 * Runs a real form window through simulated clicks, keys, pastes and locale changes, and checks
 * the fraction, the message boxes, the layout and the accessible texts that result. A typical test
 * puts text into the input box, clicks the button, then compares the two output boxes and the
 * message boxes that a MessageBoxWatcher recorded. The watcher has to exist before the click,
 * because a box opens and closes while the click is still being handled. The tests share no form,
 * but they do share the clipboard and the process-wide default locale, so a test sets the
 * clipboard before it pastes and puts a changed locale back.
 */
#include "ui/tform1.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QLocale>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/application.h"
#include "support/form_driver.h"
#include "support/message_box_watcher.h"
#include "support/qt_test_main.h"
#include "support/shortened_quote.h"
#include "support/shown_refusal.h"

// Qt Test finds the private slots through the meta-object and runs them as tests. A slot whose
// name ends in _data fills the table for the test named before that ending, which then runs once
// per row and reads its row with QFETCH. Because Q_OBJECT stands in a .cpp file, the generated
// .moc has to be included at the end.
class TForm1Test : public QObject {
    Q_OBJECT

  private:
    // Owned by the fixture and replaced for each test and each data row, so text, focus and size
    // left by one row can't reach the next.
    std::unique_ptr<TForm1> form;

    // The leading :: is needed: without it the name would find this member, which hides the free
    // function that takes the form.
    void Convert(const QString& text) { ::Convert(*form, text); }
    // QLocale::setDefault sends no event itself, so a test that changes the locale calls this
    // afterwards. sendEvent delivers directly and doesn't take ownership, which is why the event
    // may live on the stack and why handlers have run by the time this returns.
    static void AnnounceLocaleChange() {
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
    }

    // Gives numerator and denominator joined by a slash. A form that has not converted anything
    // therefore yields "/", and that is how tests recognise that nothing was written.
    QString Output() const { return ::Output(*form); }

    // The whole box lies on the screen, its buttons shown and inside it.
    static void VerifyWholeOnScreen(const SeenMessageBox& box) {
        // A failing check leaves this helper but not the test that called it; the test goes on and
        // is still reported as failed.
        QVERIFY2(box.screen.contains(box.frame), "the box does not fit on the screen");
        for (const QRect& button : box.buttonAreas) {
            QVERIFY2(!button.isEmpty() && box.frame.contains(button), "a button is not shown");
        }
    }

  private slots:
    // Waiting for activation matters to the tests that send keys or ask for the focus widget,
    // since the application has a focus widget only while one of its windows is active.
    void init() {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    // Destroys the window before the next init builds another, so two forms of this fixture are
    // never open together.
    void cleanup() { form.reset(); }

    // The rows cover the accepted spellings: decimals, periods, fractions, mixed numbers and
    // percentages. The expected fraction is in lowest terms with the sign on the numerator, and a
    // whole number stands over 1.
    void clickConvertsTheTypedNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fraction");
        QTest::newRow("three quarters") << "0,75"
                                        << "3/4";
        QTest::newRow("comma with blanks around") << " 2,5 "
                                                  << "5/2";
        QTest::newRow("minus sign goes to the numerator") << "-0,5"
                                                          << "-1/2";
        QTest::newRow("separator before the digits") << ",5"
                                                     << "1/2";
        // An exponent letter with no digits after it adds nothing, so "1e" is read as 1.
        QTest::newRow("exponent letter alone") << "1e"
                                               << "1/1";
        // 53 and 100 have no common factor, so nothing cancels and an inexact scaling would show
        // up in the result.
        QTest::newRow("two decimals scaled exactly") << "0,53"
                                                     << "53/100";
        QTest::newRow("whole number above ten") << "12,5"
                                                << "25/2";
        QTest::newRow("period in parentheses") << "0,(3)"
                                               << "1/3";
        // The sign covers the whole value: 1,1(6) is 1 + 1/6 = 7/6, hence -7/6.
        QTest::newRow("period after a digit, negative") << "-1,1(6)"
                                                        << "-7/6";
        // A period of nines equals the next whole number: 0,(9) = 9/9 = 1.
        QTest::newRow("period of nines") << "0,(9)"
                                         << "1/1";
        QTest::newRow("fraction reduced") << "6/8"
                                          << "3/4";
        QTest::newRow("mixed number") << "2 3/4"
                                      << "11/4";
        // The minus applies to the whole and the fraction together: -(2 + 1/4) = -9/4, not -2 +
        // 1/4 = -7/4.
        QTest::newRow("negative mixed number") << "-2 1/4"
                                               << "-9/4";
        QTest::newRow("percentage") << "12,5 %"
                                    << "1/8";
        // The percent sign divides the whole mixed number: 2 1/2 is 5/2, and 5/2 over 100 is 5/200
        // = 1/40.
        QTest::newRow("percentage of a mixed number") << "2 1/2 %"
                                                      << "1/40";
        // Three digits after a blank could also be digit grouping, as in the refused "1 000/3".
        // Here they are the numerator: 1 + 124/2048 = 2172/2048, which reduces by 4 to 543/512.
        QTest::newRow("digit groups that make a mixed number") << "1 124/2048"
                                                               << "543/512";
    }
    // Checks the silence as well as the result: a correct fraction that came with a message box
    // would still fail.
    void clickConvertsTheTypedNumber() {
        QFETCH(QString, text);
        QFETCH(QString, fraction);
        MessageBoxWatcher boxes;
        Convert(text);
        QCOMPARE(Output(), fraction);
        QVERIFY(boxes.seen.isEmpty());
    }

    // The expected message is either spelt out or built by ShownRefusalOf, which other tests here
    // use as well. Rows with a wording of their own pin down which rule refused the input.
    void failuresShowTheErrorBoxAndLeaveTheBoxes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty input") << "" << ShownRefusalOf("");
        QTest::newRow("letters") << "abc" << ShownRefusalOf("abc");
        // The tab can't be seen in a quotation, so the message is expected to name it by its code
        // point.
        QTest::newRow("tab before the number") << "\t1"
                                               << "'[U+0009]1' ist kein gültiger Gleitkommawert.";
        // The message offers the number with its dots removed, 1.000,5 becoming 1000,5. "1.5"
        // further down, with a single digit after the point, expects the text from ShownRefusalOf
        // instead.
        QTest::newRow("grouping dot")
            << "1.000,5"
            << "'1.000,5': Die Ziffern einer Zahl werden ohne Punkte getippt, also 1000,5.";
        QTest::newRow("grouping blank")
            << "1 000"
            << "'1 000': Die Ziffern einer Zahl werden ohne Leerzeichen getippt, also 1000.";
        QTest::newRow("point as a separator") << "1.5" << ShownRefusalOf("1.5");
        // The tags must appear literally and not turn the word bold. The text contains a slash,
        // and the sentence expected is the one about fractions.
        QTest::newRow("markup stays text")
            << "<b>x</b>"
            << "'<b>x</b>' ist kein Bruch. Ein Bruch wird so getippt: 3/4, eine gemischte Zahl so: "
               "2 3/4.";
        // The largest single-precision value is about 3.4e38, so 1e39 overflows. 1e30 in the next
        // row fits a single but not a 32-bit integer, and gets a different message.
        QTest::newRow("beyond the single range") << "1e39"
                                                 << "Gleitkommaüberlauf.";
        QTest::newRow("beyond 32 bits") << "1e30"
                                        << "Ungültige Gleitkommaoperation.";
        // As a fraction this would be 1/10000000000, whose denominator is beyond 32 bits. It must
        // not be taken for zero; the much smaller 1e-46 is, as the rows of
        // boxComesBeforeTheFraction show.
        QTest::newRow("tiny but not zero") << "1e-10"
                                           << "Ungültige Gleitkommaoperation.";
        QTest::newRow("digit after the period") << "0,(3)4" << ShownRefusalOf("0,(3)4");
        // Ten repeating digits stand over ten nines, and 9999999999 is larger than a 32-bit
        // integer can hold.
        QTest::newRow("period beyond 32 bits") << "0,(1234567891)"
                                               << "Ungültige Gleitkommaoperation.";
        QTest::newRow("denominator of zero") << "4/0"
                                             << "Durch 0 kann man nicht teilen.";
        // The denominator is 2^31, exactly one above the upper limit of 2147483647, so this row
        // tests the boundary itself.
        QTest::newRow("fraction beyond 32 bits")
            << "1/2147483648"
            << "Zähler und Nenner des gekürzten Bruchs müssen zwischen −2147483648 und 2147483647 "
               "liegen.";
        // 5/4 is more than 1, so it can't be the fractional part of a mixed number.
        QTest::newRow("improper mixed number")
            << "2 5/4"
            << "'2 5/4' ist keine gemischte Zahl: Der Bruch nach der ganzen Zahl muss kleiner "
               "als 1 sein.";
        QTest::newRow("digit groups")
            << "1 000/3"
            << "'1 000/3': Die Ziffern einer Zahl werden ohne Leerzeichen getippt, also 1000/3.";
        QTest::newRow("decimal in a fraction")
            << "1,5/3"
            << "'1,5/3' ist kein Bruch: Zähler und Nenner müssen ganze Zahlen sein.";
    }
    // A refusal has to leave the form as it was: one critical box, the old fraction still there
    // and the typed text still in the input box for correction.
    void failuresShowTheErrorBoxAndLeaveTheBoxes() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        // Filling in 7/8 first makes "left alone" distinguishable from "cleared"; empty boxes
        // would look the same in both cases.
        form->inp_zaehler->setText(QStringLiteral("7"));
        form->inp_nenner->setText(QStringLiteral("8"));
        MessageBoxWatcher boxes;
        // setText, not typing: a tab would move the focus instead of landing in the box.
        form->inp_Dezimalzahl->setText(text);
        QTest::mouseClick(form->cmd_berechnen, Qt::LeftButton);

        // The count is compared before front() is called, because a failed QCOMPARE returns and
        // front() on an empty list is undefined. The other tests that look at a box keep this
        // order.
        QCOMPARE(boxes.seen.size(), 1);
        const SeenMessageBox& box = boxes.seen.front();
        QCOMPARE(box.text, message);
        VerifyOkBox(box, QMessageBox::Critical);
        VerifyWholeOnScreen(box);
        QCOMPARE(Output(), QStringLiteral("7/8"));
        QCOMPARE(form->inp_Dezimalzahl->text(), text);
    }

    // Ctrl+C copies what a box says, caption, text and buttons, as Windows copies its boxes.
    void ctrlCCopiesWhatABoxSays() {
        MessageBoxWatcher boxes;
        // This runs while the box is still open, the only time activeModalWidget can return it.
        // What it returns is compared below as stateWhileOpen.
        boxes.noteWhileOpen = [] {
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_C, Qt::ControlModifier);
            return QGuiApplication::clipboard()->text();
        };
        form->inp_Dezimalzahl->setText(QStringLiteral("drei"));
        QTest::mouseClick(form->cmd_berechnen, Qt::LeftButton);
        QCOMPARE(boxes.seen.size(), 1);
        const QString line = QStringLiteral("---------------------------\n");
        // The expected text has three sections, title, message and buttons, with a rule of hyphens
        // before, between and after them. The constant brings its own newline, while title and
        // message need one added.
        QCOMPARE(boxes.seen.front().stateWhileOpen,
                 line + platform::Application().Title() + u'\n' + line +
                     ShownRefusalOf(QStringLiteral("drei")) + u'\n' + line +
                     QStringLiteral("OK   \n") + line);
    }

    // Laying out a megabyte of quoted text took the box seconds and stretched it across
    // the screen; only its middle is left out, and only in the box.
    void hugeInputIsShortenedInTheErrorBox_data() {
        QTest::addColumn<QString>("text");
        // The closing x makes the text no number at all, so the refusal quotes it instead of
        // reporting an overflow.
        QTest::newRow("a megabyte of digits") << QString(1'000'000, u'7') + u'x';
        QTest::newRow("a megabyte of words") << QStringLiteral("ab ").repeated(333'334);
        // An emoji outside the basic plane takes two UTF-16 units, so each half is 40 × 3 = 120
        // units long and a cut at an arbitrary unit could split a pair. The emoji comes second in
        // the first half's groups and first in the second half's, which gives the two cuts
        // different alignments.
        QTest::newRow("emoji cut between pairs") << QStringLiteral("x\U0001F600").repeated(40) +
                                                        QStringLiteral("\U0001F600x").repeated(40);
    }
    void hugeInputIsShortenedInTheErrorBox() {
        QFETCH(QString, text);
        form->inp_Dezimalzahl->setText(text);
        // Makes sure the input box took the text whole; otherwise the shortening below would be
        // tested on text that had already been cut.
        QCOMPARE(form->inp_Dezimalzahl->text().size(), text.size());
        MessageBoxWatcher boxes;
        QTest::mouseClick(form->cmd_berechnen, Qt::LeftButton);

        QCOMPARE(boxes.seen.size(), 1);
        const SeenMessageBox& box = boxes.seen.front();
        VerifyWholeOnScreen(box);
        const QString shown = box.text;
        // The message starts with an apostrophe, so the quotation begins at index 1 and is one
        // shorter than the index of the closing apostrophe. For 'abc' that index is 4 and the
        // length 3.
        const QString quote = shown.mid(1, shown.indexOf(QStringLiteral("' ist kein")) - 1);
        // Rebuilding the whole message from the extracted quotation checks everything outside it;
        // VerifyShortenedQuote then compares the quotation with the typed text.
        QCOMPARE(shown, ShownRefusalOf(quote));
        VerifyShortenedQuote(quote, text);
        QCOMPARE(Output(), QStringLiteral("/"));
    }

    // An error that escapes a click's work is worded as the tool's own: a closing full stop.
    void escapedErrorsEndWithAFullStop() {
        MessageBoxWatcher boxes;
        // The exception has to be caught inside Dispatch, as it would otherwise end this test. The
        // umlaut also shows that the bytes of what() are decoded correctly on their way into the
        // box.
        platform::Application().Dispatch([] { throw std::runtime_error("Speicher erschöpft"); });
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.front().text, QStringLiteral("Speicher erschöpft."));
        VerifyOkBox(boxes.seen.front(), QMessageBox::Critical);
    }

    // The window and the page show one answer: the box fits a long quote to its width, the
    // page keeps fifty characters at each end; both keep its two ends and the sentence.
    void aLongRefusalIsShortenedInTheBoxAndOnThePage() {
        // 300 digits and an x make 301 characters: far more than the page's two ends of fifty, and
        // not a number because of the x.
        const QString text = QStringLiteral("0123456789").repeated(30) + u'x';
        form->inp_Dezimalzahl->setText(text);
        MessageBoxWatcher boxes;
        QTest::mouseClick(form->cmd_berechnen, Qt::LeftButton);

        QCOMPARE(boxes.seen.size(), 1);
        const QString shown = boxes.seen.front().text;
        const QString quote = shown.mid(1, shown.indexOf(QStringLiteral("' ist kein")) - 1);
        QCOMPARE(shown, ShownRefusalOf(quote));
        VerifyShortenedQuote(quote, text);
        // Gets the page's wording for the same text without the form, so the separator, which the
        // form takes from the locale, is passed explicitly.
        const std::string page = answer::ClickAnswer::To(text.toStdString(), U',').BoxText();
        QCOMPARE(QString::fromStdString(page),
                 ShownRefusalOf(text.left(50) + u'…' + text.right(50)));
    }

    // Pages and word processors bring a period's overline, no-break and thin spaces and the
    // minus sign, by pasting: the box reads them as what they look like, and the Rechenweg
    // quotes them so.
    void pastedTextIsRead_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("fraction");
        QTest::addColumn<QString>("result");
        // A combining overline follows the character it covers, so here it marks only the 6:
        // 0,1(6) = 1/6.
        QTest::newRow("overlined period") << QStringLiteral("0,16\u0305") << "1/6"
                                          << QStringLiteral("Ergebnis: 0,16\u0305 = 1/6");
        QTest::newRow("no-break spaces and a minus sign")
            << QStringLiteral("\u22122\u00A01/2\u202F%") << "-1/40"
            << "Ergebnis: -2 1/2 % = -1/40";
        QTest::newRow("an en dash and a fraction slash")
            << QStringLiteral("\u20132\u00A03\u20444") << "-11/4"
            << "Ergebnis: -2 3/4 = -11/4";
        // U+2215, the division slash, stands between 6 and 8; the final 8 is not part of the
        // escape.
        QTest::newRow("a division slash") << QStringLiteral("6\u22158") << "3/4"
                                          << "Ergebnis: 6/8 = 3/4";
        QTest::newRow("an en dash before a decimal") << QStringLiteral("\u20130,75") << "-3/4"
                                                     << "Ergebnis: -0,75 = -3/4";
    }
    void pastedTextIsRead() {
        QFETCH(QString, pasted);
        QFETCH(QString, fraction);
        QFETCH(QString, result);
        // The text goes through the clipboard and paste() so that it takes the path of a user's
        // paste, which setText would bypass.
        QGuiApplication::clipboard()->setText(pasted);
        form->inp_Dezimalzahl->paste();
        MessageBoxWatcher boxes;
        QTest::mouseClick(form->cmd_berechnen, Qt::LeftButton);
        QCOMPARE(Output(), fraction);
        QVERIFY(boxes.seen.isEmpty());
        // The second argument prints the whole text on failure, since a failed contains() alone
        // would not show what was there.
        QVERIFY2(form->RechenwegText().contains(result), qPrintable(form->RechenwegText()));
    }

    // Edit boxes cut text at 32767 characters unless told otherwise.
    void pastedTextPastTheOldCapIsReadWhole() {
        // The number comes after 40000 blanks, so a cut at 32767 characters would leave only
        // blanks and no 1/2 could result.
        QGuiApplication::clipboard()->setText(QString(40'000, u' ') + QStringLiteral("0,5"));
        form->inp_Dezimalzahl->paste();
        MessageBoxWatcher boxes;
        QTest::mouseClick(form->cmd_berechnen, Qt::LeftButton);
        QCOMPARE(Output(), QStringLiteral("1/2"));
        QVERIFY(boxes.seen.isEmpty());
        // The clipboard still holds its 40003 characters. Each output box already contains one
        // digit of 1/2, and pasting adds to it: 1 + 40003 = 40004.
        for (QLineEdit* box : {form->inp_zaehler, form->inp_nenner}) {
            box->paste();
            QCOMPARE(box->text().size(), 40'004);
        }
    }

    // Qt's own texts are German too, whatever the locale. Shortcuts differ between
    // platforms; their modifier is German everywhere.
    void contextMenuOfTheInputBoxIsGerman() {
        form->inp_Dezimalzahl->setText(QStringLiteral("0,75"));
        // createStandardContextMenu hands the menu over to its caller, so the unique_ptr has to
        // delete it.
        const std::unique_ptr<QMenu> menu(form->inp_Dezimalzahl->createStandardContextMenu());
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            // An action's text holds its label and, after a tab, its shortcut. An entry without a
            // shortcut gives a list of one, which is why the size is checked before the second
            // part is examined.
            const QStringList entryAndShortcut = action->text().split(u'\t');
            entries.append(entryAndShortcut.front());
            if (entryAndShortcut.size() > 1) {
                QVERIFY2(entryAndShortcut.back().startsWith(QStringLiteral("Strg+")),
                         qPrintable(action->text()));
            }
        }
        // Compares labels, their order and the & that marks each access key, so a missing or
        // additional entry fails as well.
        QCOMPARE(entries, QStringList({"&Rückgängig", "Wieder&herstellen", "&Ausschneiden",
                                       "&Kopieren", "Einf&ügen", "Löschen", "Alles auswählen"}));
    }

    // The zero message and a check's verdict: the box opens before the fraction is written.
    void boxComesBeforeTheFraction_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QString>("fraction");
        const QString zero = QStringLiteral("0 ist nicht.");
        const QString zeroOverOne = QStringLiteral("0/1");
        // Different ways of arriving at zero, all of which must end as 0/1 without a minus sign.
        // 1e-46 belongs here because it is below the smallest single-precision value, about
        // 1.4e-45, and rounds to 0.
        const std::pair<const char*, const char*> zeros[] = {{"zero", "0"},
                                                             {"negative zero", "-0"},
                                                             {"below the single range", "1e-46"},
                                                             {"lone separator", ","},
                                                             {"period of zeros", "-0,(0)"},
                                                             {"fraction of zero", "0/5"},
                                                             {"no percent", "0 %"}};
        for (const auto& [name, text] : zeros) {
            QTest::newRow(name) << QString::fromLatin1(text) << zero << QMessageBox::NoIcon
                                << zeroOverOne;
        }
        QTest::newRow("check right")
            << QStringLiteral("0,75 = 6/8")
            << QStringLiteral("Richtig, aber noch nicht gekürzt: 6/8 = 3/4.")
            << QMessageBox::Information << QStringLiteral("3/4");
        // Here the 1 before the period was drawn into it: 1/6 is 0,1(6), while 0,(16) is 16/99.
        // The fraction written afterwards is that of the question, not of the wrong answer.
        QTest::newRow("check wrong") << QStringLiteral("1/6 = 0,(16)")
                                     << QStringLiteral(
                                            "Leider falsch. Richtig ist: 1/6 = 0,1(6).\n"
                                            "Deine Antwort: 0,(16) = 16/99.\n"
                                            "Du hast die Vorperiode vergessen: Die Ziffern "
                                            "zwischen Komma und Periode wiederholen sich nicht.")
                                     << QMessageBox::Information << QStringLiteral("1/6");
        // A single near this size can only hold multiples of 8 and would turn 123456789 into
        // 123456792, so the exact digits show that the check doesn't go through a single.
        QTest::newRow("check exact beyond a single")
            << QStringLiteral("123456789 = 123456789")
            << QStringLiteral("Richtig: 123456789 = 123456789.") << QMessageBox::Information
            << QStringLiteral("123456789/1");
    }
    void boxComesBeforeTheFraction() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QString, fraction);
        form->inp_zaehler->setText(QStringLiteral("7"));
        form->inp_nenner->setText(QStringLiteral("8"));
        MessageBoxWatcher boxes(Qt::Key_Return);
        // Records the output boxes while the message is open. Finding 7/8 there and the new
        // fraction afterwards proves the order, which the final state alone could not.
        boxes.noteWhileOpen = [this] { return Output(); };
        Convert(text);

        QCOMPARE(boxes.seen.size(), 1);
        const SeenMessageBox& box = boxes.seen.front();
        QCOMPARE(box.text, message);
        VerifyOkBox(box, icon);
        QCOMPARE(box.stateWhileOpen, QStringLiteral("7/8"));
        // Centres are whole pixels, so an odd and an even size can differ by one pixel in each
        // direction; a distance of 2 allows for that.
        QVERIFY2((box.frame.center() - box.screen.center()).manhattanLength() <= 2,
                 "not centred on the screen");
        QCOMPARE(Output(), fraction);
    }

    // The left side, 0,75, is valid and only the answer 3/0 is refused. The boxes must still show
    // 1/2 from the earlier conversion, not 3/4.
    void checkRefusedKeepsTheBoxes() {
        Convert(QStringLiteral("0,5"));
        MessageBoxWatcher boxes;
        Convert(QStringLiteral("0,75 = 3/0"));
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.front().text,
                 QStringLiteral("Deine Antwort '3/0': Durch 0 kann man nicht teilen."));
        VerifyOkBox(boxes.seen.front(), QMessageBox::Critical);
        QCOMPARE(Output(), QStringLiteral("1/2"));
    }

    // Both texts would be refused as input, so a conversion that read the output boxes would open
    // a message box.
    void outputBoxesAreOverwrittenAndNeverRead() {
        QTest::keyClicks(form->inp_zaehler, QStringLiteral("abc"));
        QTest::keyClicks(form->inp_nenner, QStringLiteral("1e39"));
        MessageBoxWatcher boxes;
        Convert(QStringLiteral("0,5"));
        QCOMPARE(Output(), QStringLiteral("1/2"));
        QVERIFY(boxes.seen.isEmpty());
    }

    // Return and Enter must not reach the button from here, and Escape must not close the window
    // as it would close a dialog.
    void keysInTheInputBoxDoNotConvert() {
        MessageBoxWatcher boxes;
        QTest::keyClicks(form->inp_Dezimalzahl, QStringLiteral("0,75"));
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(form->inp_Dezimalzahl, key);
        }
        QCOMPARE(Output(), QStringLiteral("/"));
        QVERIFY(boxes.seen.isEmpty());
        QVERIFY(form->isVisible());
    }

    // Key and modifiers travel as plain int and are cast back in the test. Only an unmodified key
    // presses the button; the keypad's Enter carries KeypadModifier merely because of where it
    // sits.
    void keysOnTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("fraction");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << "3/4";
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "3/4";
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << "3/4";
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "/";
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "/";
        QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier) << "/";
        // The button's caption has no &, so Alt+B has no access key to trigger.
        QTest::newRow("accelerator letter") << int(Qt::Key_B) << int(Qt::AltModifier) << "/";
    }
    void keysOnTheFocusedButton() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, fraction);
        MessageBoxWatcher boxes;
        QTest::keyClicks(form->inp_Dezimalzahl, QStringLiteral("0,75"));
        form->cmd_berechnen->setFocus();
        QTest::keyClick(form->cmd_berechnen, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(Output(), fraction);
        QVERIFY(boxes.seen.isEmpty());
    }

    // Holding Enter down presses the button once, as holding Space does.
    void heldEnterPressesTheButtonOnce() {
        form->cmd_berechnen->setFocus();
        QSignalSpy clicks(form->cmd_berechnen, &QPushButton::clicked);
        // The input is empty, so the click opens an error box; the watcher has to be there even
        // though this test looks only at the number of clicks.
        MessageBoxWatcher boxes;
        // One real press followed by three repeats imitates a key held down. The events are built
        // by hand because keyClick sends a press and a release and has no way to mark a repeat.
        for (const bool autoRepeat : {false, true, true, true}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(),
                            autoRepeat);
            QCoreApplication::sendEvent(form->cmd_berechnen, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(form->cmd_berechnen, &release);
        QCOMPARE(clicks.size(), 1);
    }

    void layoutIsAsDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("input") << "inp_Dezimalzahl" << QRect(8, 40, 65, 21) << "";
        QTest::newRow("numerator") << "inp_zaehler" << QRect(104, 40, 81, 21) << "";
        QTest::newRow("denominator") << "inp_nenner" << QRect(104, 80, 81, 21) << "";
        QTest::newRow("button") << "cmd_berechnen" << QRect(48, 120, 89, 25) << "berechnen";
    }
    void layoutIsAsDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        // findChild goes by object name and returns null when none matches, so a renamed control
        // fails here before it is used.
        auto* control = form->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        // family() returns the name that was requested, so this holds even on a machine where
        // another font stands in.
        QCOMPARE(control->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(control->font().pointSize(), 8);
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QCOMPARE(button->text(), text);
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        } else {
            // Rows may name only push buttons and line edits: whatever is not a button is taken
            // for a line edit, and the cast gives null for other types.
            QCOMPARE(qobject_cast<QLineEdit*>(control)->text(), text);
        }
    }

    void labelsSitAtTheirPlacesSizedToTheirText() {
        QCOMPARE(form->Label1->text(), QStringLiteral("="));
        QCOMPARE(form->Label2->text(), QStringLiteral("------------"));
        QCOMPARE(form->Label1->pos(), QPoint(80, 40));
        QCOMPARE(form->Label2->pos(), QPoint(104, 56));
        for (QLabel* label : {form->Label1, form->Label2}) {
            QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(label->font().pointSize(), 14);
            QVERIFY(label->font().bold());
            QCOMPARE(label->size(), label->sizeHint());
            // Whatever family stands in for the missing one keeps size and weight.
            const QFontInfo shown(label->font());
            // QFontInfo describes the font actually in use, whereas QFont only repeats the
            // request, so size and weight are checked on both.
            QCOMPARE(shown.pointSize(), 14);
            QVERIFY(shown.bold());
        }
        // The bar lies between the two output boxes, and nothing hides the boxes.
        QVERIFY(form->Label2->y() > form->inp_zaehler->y());
        QVERIFY(form->Label2->y() < form->inp_nenner->y());
        // y = 58 lies inside the numerator box, which covers 40 to 60, and below the label's top
        // edge at 56. childAt returns the topmost child, so this tells which of the two is in
        // front.
        QCOMPARE(form->childAt(150, 58), form->inp_zaehler);
    }

    void windowIsAsDesigned() {
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(form->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(form->font().pointSize(), 8);
        // This is the outer rectangle, frame included, so the client area is smaller by whatever
        // the platform's frame takes.
        QCOMPARE(form->frameGeometry(), QRect(192, 107, 207, 194));
        QVERIFY(!form->windowIcon().pixmap(32).isNull());
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags.testFlag(Qt::Window));
        QVERIFY(!flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
        // These are Qt's defaults for no limit, so together with the absent fixed-size hint they
        // mean that the user may resize the window.
        QCOMPARE(form->minimumSize(), QSize(0, 0));
        QCOMPARE(form->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    // Run again at 150 % and 200 %, by QT_SCALE_FACTOR and by QT_FONT_DPI: the window and
    // everything in it grow together, so that no control or text is cut.
    void everyControlAndTextFitsAtThisScale() {
        // The two variables multiply, and 96 dpi counts as 1. QT_FONT_DPI=144 alone gives 1 × 144
        // / 96 = 1.5; with neither set the scale is 1.
        const qreal scale =
            qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble() *
            qEnvironmentVariable("QT_FONT_DPI", QStringLiteral("96")).toDouble() / 96;
        QCOMPARE(form->devicePixelRatio(), scale);
        // grab() returns device pixels while size() is in logical ones, so the picture has to be
        // larger by the scale.
        QCOMPARE(form->grab().size(), form->size() * scale);
        // Only direct children have a geometry in the form's own coordinates, which is what makes
        // the comparison with rect() valid.
        for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QString name = control->objectName();
            QVERIFY2(form->rect().contains(control->geometry()), qPrintable(name + " sticks out"));
            const QSize needed = control->minimumSizeHint();
            QVERIFY2(needed.width() <= control->width() && needed.height() <= control->height(),
                     qPrintable(name + " is too small for its text"));
        }
    }

    void withoutAFrameTheClientAreaTakesTheOuterSize() {
        TForm1 frameless;
        // The flag has to be set before the first show, since that is when the window is sized.
        // With no frame, the 207 × 194 that otherwise includes it must be the client area itself.
        frameless.setWindowFlag(Qt::FramelessWindowHint);
        frameless.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frameless));
        QCOMPARE(frameless.geometry(), QRect(192, 107, 207, 194));
    }

    // The designed size may be applied on the first show only; applying it on each show would
    // discard a size the user had chosen.
    void showingAgainKeepsTheUsersSize() {
        form->resize(300, 250);
        form->hide();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->size(), QSize(300, 250));
    }

    void focusStartsInTheInputAndFollowsTheTabOrder() {
        QCOMPARE(QApplication::focusWidget(), form->inp_Dezimalzahl);
        // The list starts with the control after the input box and ends with the input box itself,
        // so the last Tab checks that the order wraps around.
        const QList<QWidget*> order = {form->inp_zaehler, form->inp_nenner, form->cmd_berechnen,
                                       form->inp_Dezimalzahl};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // What a screen reader says for each control; "=" and twelve hyphens say nothing.
    void controlsCarrySpokenNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("input") << "inp_Dezimalzahl"
                               << "Dezimalzahl";
        QTest::newRow("numerator") << "inp_zaehler"
                                   << "Zähler";
        QTest::newRow("denominator") << "inp_nenner"
                                     << "Nenner";
        QTest::newRow("equals sign") << "Label1"
                                     << "gleich";
        QTest::newRow("fraction bar") << "Label2"
                                      << "Bruchstrich";
        QTest::newRow("button") << "cmd_berechnen"
                                << "berechnen";
    }
    // Asks through the accessibility interface, as a screen reader would, so the result is what is
    // announced and not merely a stored property.
    void controlsCarrySpokenNames() {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        QAccessibleInterface* control =
            QAccessible::queryAccessibleInterface(form->findChild<QWidget*>(name));
        QVERIFY(control);
        QCOMPARE(control->text(QAccessible::Name), spoken);
    }

    // The one place that tells what the box reads, periods included, without changing the
    // layout: its tooltip, which a screen reader gives as its description.
    void inputBoxExplainsWhatToType() {
        const QString hint = QStringLiteral(
            "Dezimalzahl, z. B. 0,75 – eine Periode in Klammern: 0,1(6). Auch ein Bruch (3/8), "
            "eine gemischte Zahl (2 3/4) oder Prozent (12,5 %, 2 1/2 %). "
            "Zum Prüfen: 0,75 = 3/4.");
        QCOMPARE(form->inp_Dezimalzahl->toolTip(), hint);
        QAccessibleInterface* input = QAccessible::queryAccessibleInterface(form->inp_Dezimalzahl);
        QVERIFY(input);
        QCOMPARE(input->text(QAccessible::Description), hint);
        MessageBoxWatcher boxes;
        Convert(QStringLiteral("0,1(6)"));
        QCOMPARE(Output(), QStringLiteral("1/6"));
        // Requiring each example to occur in the hint ties this list to the tooltip: if the
        // tooltip's wording changes, the test fails until its examples are updated too.
        for (const QString& example : {QStringLiteral("3/8"), QStringLiteral("2 3/4"),
                                       QStringLiteral("12,5 %"), QStringLiteral("2 1/2 %")}) {
            QVERIFY(hint.contains(example));
            Convert(example);
            QVERIFY(boxes.seen.isEmpty());
        }
    }

    // The form file binds the click by name; a misspelt name would only warn at run time.
    // A zero input shows one box per bound handler, so this also proves a single binding.
    void formFileBindsTheClickToTheHandlerOnce() {
        MessageBoxWatcher boxes;
        form->inp_Dezimalzahl->setText(QStringLiteral("0"));
        // Emitting the signal directly leaves mouse and focus out of it. Slots connected in the
        // same thread run before emit returns, so the count of boxes is final on the next line.
        emit form->cmd_berechnen->clicked();
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(Output(), QStringLiteral("0/1"));
    }

    void localeChangeSwitchesTheSeparator() {
        // A default-constructed QLocale copies the current default. It is kept because the default
        // belongs to the whole process and the other tests type numbers with a comma.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        AnnounceLocaleChange();
        // The tooltip's examples are what the box now reads.
        const QString hint = form->inp_Dezimalzahl->toolTip();
        for (const char* example : {"z. B. 0.75 ", "0.1(6)", "(12.5 %,"}) {
            QVERIFY2(hint.contains(QLatin1String(example)), qPrintable(hint));
        }
        QCOMPARE(form->inp_Dezimalzahl->accessibleDescription(), hint);
        MessageBoxWatcher boxes;
        Convert(QStringLiteral("0.75"));
        QCOMPARE(Output(), QStringLiteral("3/4"));
        // Under the English locale the comma is refused, which leaves 3/4 in the boxes. The
        // resulting box is checked only after the locale has been put back, so a failure in those
        // comparisons can't leave the English one behind.
        Convert(QStringLiteral("0,5"));

        QLocale::setDefault(previous);
        AnnounceLocaleChange();
        QVERIFY(form->inp_Dezimalzahl->toolTip().contains(QStringLiteral("(12,5 %,")));
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.front().text, ShownRefusalOf(QStringLiteral("0,5")));
        QCOMPARE(Output(), QStringLiteral("3/4"));
        // The same text that was just refused now converts, which shows that the form follows the
        // change back as well.
        Convert(QStringLiteral("0,5"));
        QCOMPARE(Output(), QStringLiteral("1/2"));
    }
};

int main(int argc, char** argv) {
    return RunQtTest<TForm1Test>(argc, argv);
}

#include "tform1_test.moc"
