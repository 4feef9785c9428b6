// The yardstick for start-up time and memory: a bare Qt Widgets window with one label,
// titled like the tool's window so that the same script finds both.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("="));
    label.setWindowTitle(QStringLiteral("Form1"));
    // Sized from its text at show, like any window that shows text: the fonts are loaded
    // before the window appears. A fixed size would map it first and load them after.
    label.setMinimumSize(207, 194);
    label.show();
    return QApplication::exec();
}
