#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "platform/message_boxes.h"
#include "support/form_driver.h"
#include "support/message_box_watcher.h"
#include "support/qt_test_main.h"
#include "support/shown_refusal.h"
#include "ui/tform1.h"
#include "ui/trechenwegdialog.h"

// The Rechenweg beside the main window: its dialog, the result boxes' menus, and the
// summary on the boxes. The window's layout is tested, unchanged, in tform1_test.
class RechenwegDialogTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TForm1> form;

    TRechenwegDialog* PressCtrlR(QWidget* where) {
        QTest::keyClick(where, Qt::Key_R, Qt::ControlModifier);
        return form->RechenwegDialog();
    }

    // Opens a result box's context menu as the right mouse button does; gives its entries.
    QMenu* OpenMenuOf(QLineEdit* box) {
        const QPoint at(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QCoreApplication::sendEvent(box, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // The entry with this text; a shortcut may follow it after a tab.
    static QAction* EntryOf(QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions()) {
            if (action->text().section(u'\t', 0, 0) == text) {
                return action;
            }
        }
        return nullptr;
    }

    static QString SpokenDescriptionOf(QWidget* widget) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        return control != nullptr ? control->text(QAccessible::Description) : QString();
    }

    // The tooltip that resting the mouse on the box shows, if any.
    static QString ToolTipOf(QWidget* box) {
        const QPoint at(5, 5);
        QHelpEvent hover(QEvent::ToolTip, at, box->mapToGlobal(at));
        QCoreApplication::sendEvent(box, &hover);
        QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return text;
    }

  private slots:
    void init() {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() {
        form.reset();
        QAccessible::setActive(false);
    }

    // Ctrl+R works wherever the focus is in the main window.
    void ctrlROpensTheRechenweg_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("input box") << "inp_Dezimalzahl";
        QTest::newRow("numerator box") << "inp_zaehler";
        QTest::newRow("denominator box") << "inp_nenner";
        QTest::newRow("button") << "cmd_berechnen";
    }
    void ctrlROpensTheRechenweg() {
        QFETCH(QString, focus);
        Convert(*form, QStringLiteral("0,75"));
        auto* where = form->findChild<QWidget*>(focus);
        where->setFocus();
        TRechenwegDialog* dialog = PressCtrlR(where);
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Rechenweg"));
        QCOMPARE(dialog->Rechenweg(),
                 QStringLiteral("0,75 hat 2 Nachkommastellen, also ist der Nenner 100:\n"
                                "0,75 = 75/100\n"
                                "ggT(75; 100) = 25\n"
                                "Gekürzt mit 25: 75/100 = 3/4\n"
                                "Ergebnis: 0,75 = 3/4\n"
                                "Als Dezimalzahl und in Prozent: 3/4 = 0,75 = 75 %"));
        QVERIFY(dialog->inp_rechenweg->isReadOnly());
        QVERIFY(dialog->inp_rechenweg->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        // Not modal: the main window still takes input beside it.
        QVERIFY(!dialog->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        Convert(*form, QStringLiteral("0,5"));
        QCOMPARE(Output(*form), QStringLiteral("1/2"));
    }

    void kopierenCopiesTheWholeTextAndEscapeCloses() {
        Convert(*form, QStringLiteral("0,1(6)"));
        TRechenwegDialog* dialog = PressCtrlR(form->inp_Dezimalzahl);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->cmd_kopieren->text(), QStringLiteral("Kopieren"));
        QCOMPARE(dialog->cmd_schliessen->text(), QStringLiteral("Schließen"));
        QGuiApplication::clipboard()->clear();
        // From the text, Tab goes on to the buttons, for those who use the keyboard only.
        QCOMPARE(QApplication::focusWidget(), dialog->inp_rechenweg);
        QTest::keyClick(dialog->inp_rechenweg, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog->cmd_kopieren);
        QTest::keyClick(dialog->cmd_kopieren, Qt::Key_Space);
        QCOMPARE(QGuiApplication::clipboard()->text(), dialog->Rechenweg());
        QVERIFY(dialog->Rechenweg().startsWith(QStringLiteral("x = 0,1(6) = 0,1666…\n")));
        QVERIFY(dialog->Rechenweg().contains(QStringLiteral("\nErgebnis: 0,1(6) = 1/6\n")));
        QTest::keyClick(dialog->inp_rechenweg, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        // A shortcut reaches the active window only; a window manager would make it so.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        PressCtrlR(form->inp_Dezimalzahl);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::mouseClick(dialog->cmd_schliessen, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    }

    // The menus keep Qt's own entries and add the tool's two.
    // The line that names a checked answer's mistake is marked beside it, and said in the
    // text's description; the text stays the steps' own, to read and to copy.
    void aChecksMistakeIsMarked() {
        {
            MessageBoxWatcher boxes(Qt::Key_Return);
            Convert(*form, QStringLiteral("0,1(6) = 16/99"));
            QCOMPARE(boxes.seen.size(), 1);
        }
        // A shortcut reaches the active window only; a window manager would make it so.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        TRechenwegDialog* dialog = PressCtrlR(form->inp_Dezimalzahl);
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QStringList lines = dialog->Rechenweg().split(u'\n');
        const auto mistake = static_cast<int>(lines.indexOf(
            QStringLiteral("Du hast die Vorperiode vergessen: Die Ziffern zwischen Komma und "
                           "Periode wiederholen sich nicht.")));
        QCOMPARE(lines.at(mistake - 1), QStringLiteral("10x = 1,666…"));
        QCOMPARE(dialog->inp_rechenweg->MarkedLine(), std::optional(mistake));
        QCOMPARE(SpokenDescriptionOf(dialog->inp_rechenweg),
                 QStringLiteral("Zeile %1 nennt den Fehler.").arg(mistake + 1));
        QVERIFY(dialog->inp_rechenweg->viewport()->x() > 0);
        QVERIFY(!dialog->inp_rechenweg->toPlainText().contains(TStepsView::Mark()));

        // The next result has no mistake, and nothing is marked.
        Convert(*form, QStringLiteral("0,75"));
        QCOMPARE(dialog->inp_rechenweg->MarkedLine(), std::nullopt);
        QCOMPARE(SpokenDescriptionOf(dialog->inp_rechenweg), QString());
        QCOMPARE(dialog->inp_rechenweg->viewport()->x(), dialog->inp_rechenweg->frameWidth());
    }

    // The longest sentence of the steps fits the window's width: it wraps, and nothing
    // scrolls sideways.
    void noLineScrollsSideways() {
        Convert(*form, QStringLiteral("1/7"));
        TRechenwegDialog* dialog = PressCtrlR(form->inp_Dezimalzahl);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->inp_rechenweg->horizontalScrollBar()->maximum(), 0);
    }

    void resultMenusOfferTheFractionAndTheRechenweg_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("numerator") << "inp_zaehler";
        QTest::newRow("denominator") << "inp_nenner";
    }
    void resultMenusOfferTheFractionAndTheRechenweg() {
        QFETCH(QString, box);
        Convert(*form, QStringLiteral("-1,1(6)"));
        QMenu* menu = OpenMenuOf(form->findChild<QLineEdit*>(box));
        QVERIFY(menu != nullptr);
        QVERIFY(EntryOf(menu, QStringLiteral("&Kopieren")) != nullptr);
        QVERIFY(EntryOf(menu, QStringLiteral("Alles auswählen")) != nullptr);
        QAction* steps = EntryOf(menu, QStringLiteral("Rechenweg anzeigen…"));
        QVERIFY(steps != nullptr);
        QCOMPARE(steps->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Strg+R"));
        QAction* copy = EntryOf(menu, QStringLiteral("Bruch kopieren"));
        QVERIFY(copy != nullptr);
        copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-7/6"));
        QAction* decimal = EntryOf(menu, QStringLiteral("Dezimalzahl kopieren"));
        QVERIFY(decimal != nullptr);
        decimal->trigger();
        menu->close();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-1,1(6)"));
    }

    // The decimal goes to the clipboard with its period in parentheses, unless the period is
    // too long for it; then the entry says why.
    void dezimalzahlKopierenCopiesThePeriod_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("seventh") << "1/7"
                                 << "0,(142857)";
        QTest::newRow("ends") << "-2 1/4"
                              << "-2,25";
        QTest::newRow("whole") << "150 %"
                               << "1,5";
        QTest::newRow("period of 96") << "1/97"
                                      << "0,(0103092783505154639175257731958762886597938144329896"
                                         "90721649484536082474226804123711340206185567)";
    }
    void dezimalzahlKopierenCopiesThePeriod() {
        QFETCH(QString, text);
        QFETCH(QString, decimal);
        Convert(*form, text);
        QVERIFY(form->act_dezimalzahlKopieren->isEnabled());
        form->act_dezimalzahlKopieren->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), decimal);
    }
    void dezimalzahlKopierenRefusesAPeriodTooLong() {
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        Convert(*form, QStringLiteral("1/2147483629"));
        QVERIFY(!form->act_dezimalzahlKopieren->isEnabled());
        QCOMPARE(
            form->act_dezimalzahlKopieren->toolTip(),
            QStringLiteral("Die Periode hat 2147483628 Ziffern, zu viele für die Zwischenablage."));
        Convert(*form, QStringLiteral("1/7"));
        QVERIFY(form->act_dezimalzahlKopieren->isEnabled());
        QCOMPARE(form->act_dezimalzahlKopieren->toolTip(), QStringLiteral("Dezimalzahl kopieren"));
    }

    // No result yet, or one edited by hand: no Rechenweg to show, nothing to copy.
    void actionsWaitForAResultOfTheTool_data() {
        QTest::addColumn<QString>("edited");
        QTest::newRow("before any result") << "";
        QTest::newRow("numerator edited") << "inp_zaehler";
        QTest::newRow("denominator edited") << "inp_nenner";
    }
    void actionsWaitForAResultOfTheTool() {
        QFETCH(QString, edited);
        if (edited.isEmpty()) {
            QAccessible::setActive(true);
        } else {
            Convert(*form, QStringLiteral("0,75"));
            // A screen reader starts, and reads the result's summary.
            QAccessible::setActive(true);
            QVERIFY(!form->inp_zaehler->accessibleDescription().isEmpty());
            PressCtrlR(form->inp_Dezimalzahl);
            QTest::keyClick(form->findChild<QLineEdit*>(edited), Qt::Key_5);
            QVERIFY(!form->RechenwegDialog()->isVisible());
        }
        QVERIFY(!form->act_rechenwegAnzeigen->isEnabled());
        QVERIFY(!form->act_bruchKopieren->isEnabled());
        QVERIFY(!form->act_dezimalzahlKopieren->isEnabled());
        for (QLineEdit* box : {form->inp_zaehler, form->inp_nenner}) {
            QCOMPARE(ToolTipOf(box), QString());
            QCOMPARE(box->accessibleDescription(), QString());
        }
        TRechenwegDialog* dialog = PressCtrlR(form->inp_Dezimalzahl);
        QVERIFY(dialog == nullptr || !dialog->isVisible());
        QMenu* menu = OpenMenuOf(form->inp_zaehler);
        QVERIFY(!EntryOf(menu, QStringLiteral("Bruch kopieren"))->isEnabled());
        QVERIFY(!EntryOf(menu, QStringLiteral("Rechenweg anzeigen…"))->isEnabled());
        menu->close();
    }

    // The input box is where the next number is typed; the result shown keeps its steps.
    void typingTheNextNumberKeepsTheRechenweg() {
        Convert(*form, QStringLiteral("0,75"));
        QTest::keyClicks(form->inp_Dezimalzahl, QStringLiteral("12"));
        QVERIFY(form->act_rechenwegAnzeigen->isEnabled());
        QVERIFY(PressCtrlR(form->inp_Dezimalzahl)->Rechenweg().contains(u"Ergebnis: 0,75 = 3/4"));
    }

    // Like the boxes, the Rechenweg stays as it was when a conversion fails.
    void anErrorLeavesTheRechenweg() {
        Convert(*form, QStringLiteral("0,75"));
        TRechenwegDialog* dialog = PressCtrlR(form->inp_Dezimalzahl);
        const QString steps = dialog->Rechenweg();
        MessageBoxWatcher boxes;
        Convert(*form, QStringLiteral("drei"));
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->Rechenweg(), steps);
        QCOMPARE(ToolTipOf(form->inp_zaehler), QStringLiteral("0,75 = 75/100 = 3/4"));
        QVERIFY(form->act_rechenwegAnzeigen->isEnabled());
    }

    // An open Rechenweg follows every new result, zero included.
    void anOpenRechenwegShowsTheNewResult() {
        Convert(*form, QStringLiteral("0,75"));
        TRechenwegDialog* dialog = PressCtrlR(form->inp_Dezimalzahl);
        Convert(*form, QStringLiteral("2,(9)"));
        QVERIFY(dialog->Rechenweg().contains(QStringLiteral("Ergebnis: 2,(9) = 3/1\n")));
        MessageBoxWatcher boxes;
        Convert(*form, QStringLiteral("0"));
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(dialog->Rechenweg().contains(QStringLiteral("Ergebnis: 0 = 0/1\n")));
    }

    // After each conversion: the tooltip of both result boxes, and what a screen reader says
    // when one gets the focus. Here the reader starts after the click; the run on Wayland
    // has one listening from the start.
    void resultBoxesCarryTheSummary_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("summary");
        QTest::newRow("plain") << "0,75"
                               << "0,75 = 75/100 = 3/4";
        QTest::newRow("mixed number") << "2,75"
                                      << "2,75 = 275/100 = 11/4 = 2 3/4";
        QTest::newRow("period") << "0,1(6)"
                                << "0,1(6) = 15/90 = 1/6";
        QTest::newRow("rounded") << "123456789"
                                 << "123456789 ≈ 123456790 = 123456790/1";
        QTest::newRow("fraction") << "6/8"
                                  << "6/8 = 3/4 = 0,75";
        QTest::newRow("typed mixed number") << "2 3/4"
                                            << "2 3/4 = 11/4 = 2,75";
        QTest::newRow("percentage") << "12,5 %"
                                    << "12,5 % = 125/1000 = 1/8 = 0,125";
    }
    void resultBoxesCarryTheSummary() {
        QFETCH(QString, text);
        QFETCH(QString, summary);
        Convert(*form, text);
        QAccessible::setActive(true);
        for (QLineEdit* box : {form->inp_zaehler, form->inp_nenner}) {
            QCOMPARE(ToolTipOf(box), summary);
            QCOMPARE(box->accessibleDescription(), summary);
            QCOMPARE(SpokenDescriptionOf(box), summary);
        }
    }

    // What the window offers beside its boxes: the summary, the steps, and what the copy
    // actions take; nothing once a box is edited.
    void resultIsOfferedWholeUntilABoxIsEdited() {
        QSignalSpy changes(form.get(), &TForm1::ResultChanged);
        Convert(*form, QStringLiteral("1/7"));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(form->Summary(), QStringLiteral("1/7 = 0,(142857)"));
        QCOMPARE(form->RechenwegText(), PressCtrlR(form->inp_Dezimalzahl)->Rechenweg());
        QCOMPARE(form->FractionToCopy(), QStringLiteral("1/7"));
        QCOMPARE(form->DecimalToCopy(), QStringLiteral("0,(142857)"));
        {
            MessageBoxWatcher boxes(Qt::Key_Return);
            Convert(*form, QStringLiteral("drei"));
            Convert(*form, QStringLiteral("0"));
        }
        QCOMPARE(changes.size(), 2);
        QCOMPARE(form->Summary(), QStringLiteral("0 = 0/1"));

        QTest::keyClick(form->inp_nenner, Qt::Key_5);
        QCOMPARE(changes.size(), 3);
        for (const QString& shown : {form->Summary(), form->RechenwegText(), form->FractionToCopy(),
                                     form->DecimalToCopy()}) {
            QCOMPARE(shown, QString());
        }
    }

    void buttonTellsOfTheRechenweg() {
        const QString hint = QStringLiteral(
            "Wandelt die Dezimalzahl in einen gekürzten Bruch um. Strg+R zeigt danach den "
            "Rechenweg.");
        QCOMPARE(form->cmd_berechnen->toolTip(), hint);
        QCOMPARE(SpokenDescriptionOf(form->cmd_berechnen), hint);
    }
};

int main(int argc, char** argv) {
    return RunQtTest<RechenwegDialogTest>(argc, argv);
}

#include "rechenweg_dialog_test.moc"
