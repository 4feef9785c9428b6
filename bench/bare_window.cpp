// The yardstick for start-up time and memory: a bare Qt Widgets window with one label,
// titled like the tool's window so that the same script finds both.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("="));
    label.setWindowTitle(QStringLiteral("Form1"));
    label.resize(207, 194);
    label.show();
    return application.exec();
}
