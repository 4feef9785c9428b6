// Saves a picture of the main window after 0,75 has been converted, for the README.
// Usage: window_screenshot OUTPUT.png  (QT_QPA_PLATFORM=offscreen works without a display)

#include <QIcon>
#include <QPixmap>
#include <QTest>
#include <cstdio>

#include "platform/application.h"
#include "ui/tform1.h"

int main(int argc, char* argv[]) {
    // The picture shows German regional settings, whatever this machine uses.
    qputenv("LC_ALL", "de_DE.UTF-8");
    platform::TApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    QTest::keyClicks(form.inp_Dezimalzahl, QStringLiteral("0,75"));
    QTest::mouseClick(form.cmd_berechnen, Qt::LeftButton);
    if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
