#include "platform/application.h"
#include "ui/tform1.h"

int main(int argc, char* argv[]) {
    platform::TApplication application(argc, argv);
    TForm1 form;
    Form1 = &form;
    form.show();
    return application.exec();
}
