#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

// What a modal box showed while it was open.
struct SeenMessageBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat textFormat = Qt::AutoText;
    QStringList buttons;
    QList<QRect> buttonAreas;  // on the screen; empty where a button is hidden
    QString defaultButton;
    QString escapeButton;
    QString stateWhileOpen;  // whatever the test asked to note while the box was open
    QRect frame;
    QRect screen;  // the part of the screen that windows may take
};

// Checks what every box of the tool shows: the given icon, the application's title as its
// caption, its text as plain text, and one OK button that Enter and Esc press.
void VerifyOkBox(const SeenMessageBox& box, QMessageBox::Icon icon);

// Keeps tests from hanging on modal dialogs: every modal window that opens is recorded and
// closed with the given key (Esc unless told otherwise). A modal window that is not a
// message box is closed too and recorded with the title "unexpected dialog".
class MessageBoxWatcher : public QObject {
  public:
    explicit MessageBoxWatcher(int closingKey = Qt::Key_Escape);

    // Read and set by the tests themselves.
    QList<SeenMessageBox>
        seen;  // NOLINT(cppcoreguidelines-non-private-member-variables-in-classes)
    // Called while a box is open, for what the window shows at that moment.
    std::function<QString()>
        noteWhileOpen;  // NOLINT(cppcoreguidelines-non-private-member-variables-in-classes)

  private:
    void Poll();

    QTimer timer_;
    int closingKey_;
};
