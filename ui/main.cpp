#include "platform/application.h"
#include "platform/display_failure_guard.h"
#include "ui/tform1.h"

int main(int argc, char* argv[]) {
    platform::DisplayFailureGuard displayFailure(argv[0]);
    platform::TApplication application(argc, argv);
    displayFailure.Release();
    // Lets Wayland compositors match the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(DEZIMALBRUCH_APPLICATION_ID));
    TForm1 form;
    Form1 = &form;
    form.show();
    return QApplication::exec();
}
