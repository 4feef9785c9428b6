/*
 * Polls on a timer for the active modal widget, copies what it shows into seen, and closes it so
 * that the code blocked behind it can go on. The timer still fires inside the nested event loop of
 * a modal dialog, which is how Poll gets control while the opener waits. VerifyOkBox checks such
 * an entry after the box is gone.
 */
#include "support/message_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "platform/application.h"

void VerifyOkBox(const SeenMessageBox& box, QMessageBox::Icon icon) {
    QCOMPARE(box.icon, icon);
    QCOMPARE(box.title, platform::Application().Title());
    QCOMPARE(box.textFormat, Qt::PlainText);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(box.defaultButton, QStringLiteral("OK"));
    QCOMPARE(box.escapeButton, QStringLiteral("OK"));
}

MessageBoxWatcher::MessageBoxWatcher(int closingKey) : closingKey_(closingKey) {
    connect(&timer_, &QTimer::timeout, this, &MessageBoxWatcher::Poll);
    timer_.start(5);
}

void MessageBoxWatcher::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    SeenMessageBox entry;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
        entry.title = QStringLiteral("unexpected dialog");
        seen.append(entry);
        modal->close();
        return;
    }
    entry.title = box->windowTitle();
    entry.text = box->text();
    entry.icon = box->icon();
    entry.textFormat = box->textFormat();
    for (QAbstractButton* button : box->buttons()) {
        entry.buttons.append(button->text());
        // A hidden button adds an empty rectangle, so areas and button texts keep matching by
        // index.
        entry.buttonAreas.append(button->isVisible()
                                     ? QRect(button->mapToGlobal(QPoint(0, 0)), button->size())
                                     : QRect());
    }
    entry.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
    entry.escapeButton = box->escapeButton() ? box->escapeButton()->text() : QString();
    // Has to run before the closing key below, while the box is still open.
    entry.stateWhileOpen = noteWhileOpen ? noteWhileOpen() : QString();
    entry.frame = box->frameGeometry();
    entry.screen = box->screen()->availableGeometry();
    seen.append(entry);

    QTest::keyClick(box, static_cast<Qt::Key>(closingKey_));
    // A box that ignored the key gets a second entry, which upsets a test's count of boxes, and is
    // ended anyway.
    if (box->isVisible()) {
        entry.title = QStringLiteral("box ignored its closing key");
        seen.append(entry);
        box->done(0);
    }
}
