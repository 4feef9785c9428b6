// Saves the pictures for the README: the main window after 0,75 has been converted and,
// where a second file is named, the Rechenweg of 0,1(6).
// Usage: window_screenshot WINDOW.png [RECHENWEG.png]
//        (QT_QPA_PLATFORM=offscreen works without a display)

#include <QIcon>
#include <QPixmap>
#include <QTest>
#include <cstdio>

#include "platform/application.h"
#include "ui/tform1.h"
#include "ui/trechenwegdialog.h"

namespace {

bool Save(QWidget& window, const char* path) {
    if (!window.grab().save(QString::fromLocal8Bit(path))) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return false;
    }
    return true;
}

void Convert(TForm1& form, const QString& text) {
    form.inp_Dezimalzahl->clear();
    QTest::keyClicks(form.inp_Dezimalzahl, text);
    QTest::mouseClick(form.cmd_berechnen, Qt::LeftButton);
}

}  // namespace

int main(int argc, char* argv[]) {
    // The picture shows German regional settings, whatever this machine uses.
    qputenv("LC_ALL", "de_DE.UTF-8");
    platform::TApplication application(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s WINDOW.png [RECHENWEG.png]\n", argv[0]);
        return 2;
    }
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    Convert(form, QStringLiteral("0,75"));
    if (!Save(form, argv[1])) {
        return 1;
    }
    if (argc == 3) {
        Convert(form, QStringLiteral("0,1(6)"));
        QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
        TRechenwegDialog* dialog = form.RechenwegDialog();
        if (dialog == nullptr || !QTest::qWaitForWindowExposed(dialog)) {
            std::fprintf(stderr, "Ctrl+R showed no Rechenweg\n");
            return 1;
        }
        if (!Save(*dialog, argv[2])) {
            return 1;
        }
    }
    return 0;
}
