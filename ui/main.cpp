#include "platform/application.h"
#include "ui/tform1.h"

int main(int argc, char* argv[]) {
    platform::TApplication application(argc, argv);
    // Lets Wayland compositors match the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.dezimalbruch.Dezimalbruch"));
    TForm1 form;
    Form1 = &form;
    form.show();
    return application.exec();
}
