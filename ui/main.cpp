#include "platform/application.h"
#include "platform/display_failure_guard.h"
#include "ui/tform1.h"
#ifdef Q_OS_WASM
#include "ui/browser/page_bridge.h"
#endif

int main(int argc, char* argv[]) {
#ifdef Q_OS_WASM
    // The page starts the program from no file; the name it goes by is the module's.
    static char programName[] = "dezimalbruch";
    argv[0] = programName;
    // The page brings up the on-screen keyboard itself; Qt's own way stays out of its way.
    qputenv("QT_IM_MODULE", "none");
#endif
    platform::DisplayFailureGuard displayFailure(argv[0]);
    platform::TApplication application(argc, argv);
    displayFailure.Release();
    // Lets Wayland compositors match the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(DEZIMALBRUCH_APPLICATION_ID));
    TForm1 form;
    Form1 = &form;
#ifdef Q_OS_WASM
    ConnectPageToForm(form);
    // In the browser Qt gives a window the whole page unless told otherwise.
    form.showNormal();
#else
    form.show();
#endif
    return QApplication::exec();
}
