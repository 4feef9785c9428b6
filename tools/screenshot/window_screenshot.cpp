// Saves the pictures for the README: the main window after 0,75 has been converted and,
// where more files are named, the Rechenweg of 0,1(6) and the check of "0,1(6) = 16/99":
// the window with its verdict beside it.
// Usage: window_screenshot WINDOW.png [RECHENWEG.png [CHECK.png]]
//        (QT_QPA_PLATFORM=offscreen works without a display)

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <algorithm>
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

// The verdict is a modal box, so it is grabbed from within its own loop, then closed.
class VerdictGrabber : public QObject {
  public:
    VerdictGrabber() {
        connect(&timer_, &QTimer::timeout, this, &VerdictGrabber::Grab);
        timer_.start(0);
    }
    const QPixmap& Verdict() const { return verdict_; }

  private:
    void Grab() {
        if (QWidget* box = QApplication::activeModalWidget()) {
            verdict_ = box->grab();
            timer_.stop();
            box->close();
        }
    }

    QTimer timer_;
    QPixmap verdict_;
};

bool SaveCheck(TForm1& form, const QString& text, const char* path) {
    VerdictGrabber grabber;
    Convert(form, text);
    const QPixmap& verdict = grabber.Verdict();
    if (verdict.isNull()) {
        std::fprintf(stderr, "the check showed no verdict\n");
        return false;
    }
    // As after Pos1: the box is too narrow for the whole check, and its start says the most.
    form.inp_Dezimalzahl->home(false);
    const QPixmap window = form.grab();
    QPixmap both(window.width() + verdict.width(), std::max(window.height(), verdict.height()));
    both.setDevicePixelRatio(window.devicePixelRatio());
    both.fill(form.palette().color(QPalette::Window));
    QPainter painter(&both);
    painter.drawPixmap(0, 0, window);
    painter.drawPixmap(window.width(), 0, verdict);
    painter.end();
    if (!both.save(QString::fromLocal8Bit(path))) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The picture shows German regional settings, whatever this machine uses.
    qputenv("LC_ALL", "de_DE.UTF-8");
    platform::TApplication application(argc, argv);
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: %s WINDOW.png [RECHENWEG.png [CHECK.png]]\n", argv[0]);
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
    if (argc >= 3) {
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
        dialog->close();
    }
    if (argc == 4 && !SaveCheck(form, QStringLiteral("0,1(6) = 16/99"), argv[3])) {
        return 1;
    }
    return 0;
}
