// Renders the SVG application icon as PNG files for the hicolor icon theme.
// Usage: render_icons ICON.svg OUTPUT_DIR NAME SIZE...  writes OUTPUT_DIR/SIZExSIZE/NAME.png

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

// Loads one SVG as an icon and writes it once for each size named, stopping with status 1 at the
// first that fails; files already written stay.
int main(int argc, char* argv[]) {
    // Has to come before QGuiApplication, which chooses its platform plugin when built; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s ICON.svg OUTPUT_DIR NAME SIZE...\n", argv[0]);
        return 2;
    }
    const QIcon icon(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        // Text that is not a number gives 0, which the check below reports as a failure.
        const int size = QByteArray(argv[i]).toInt();
        const QString folder = QStringLiteral("%1x%1").arg(size);
        const QPixmap pixmap = icon.pixmap(QSize(size, size));
        if (size <= 0 || pixmap.isNull() || !output.mkpath(folder) ||
            !pixmap.save(output.filePath(folder + u'/' + name + QStringLiteral(".png")))) {
            std::fprintf(stderr, "cannot render the icon at size %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
