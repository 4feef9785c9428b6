#include "ui/browser/page_bridge.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <QAction>
#include <string>

#include "platform/message_boxes.h"
#include "ui/tform1.h"

namespace {

TForm1* pageForm = nullptr;

void CallPage(const char* function, const QString& text) {
    emscripten::val::global("dezimalbruchPage").call<void>(function, text.toStdString());
}

void ShowActions(const TForm1& form) {
    emscripten::val::global("dezimalbruchPage")
        .call<void>("setActions", form.act_rechenwegAnzeigen->isEnabled(),
                    form.act_bruchKopieren->isEnabled(), form.act_dezimalzahlKopieren->isEnabled(),
                    form.act_dezimalzahlKopieren->toolTip().toStdString());
}

void ShowResult(TForm1& form) {
    const QString summary = form.Summary();
    if (!summary.isEmpty()) {
        CallPage("announce", summary);
    }
    CallPage("showSteps", form.RechenwegText());
}

// What the page's buttons call, in the tap's own handler: the Rechenweg opens in the
// canvas, and the copies go to the clipboard through the browser, which only takes them
// within the tap.
void ShowRechenweg() {
    if (pageForm != nullptr && pageForm->act_rechenwegAnzeigen->isEnabled()) {
        pageForm->act_rechenwegAnzeigen->trigger();
    }
}

std::string FractionToCopy() {
    return pageForm != nullptr ? pageForm->FractionToCopy().toStdString() : std::string();
}

std::string DecimalToCopy() {
    return pageForm != nullptr && pageForm->act_dezimalzahlKopieren->isEnabled()
               ? pageForm->DecimalToCopy().toStdString()
               : std::string();
}

}  // namespace

EMSCRIPTEN_BINDINGS(dezimalbruch_page) {
    emscripten::function("showRechenweg", &ShowRechenweg);
    emscripten::function("fractionToCopy", &FractionToCopy);
    emscripten::function("decimalToCopy", &DecimalToCopy);
}

void ConnectPageToForm(TForm1& form) {
    pageForm = &form;
    for (QAction* action :
         {form.act_rechenwegAnzeigen, form.act_bruchKopieren, form.act_dezimalzahlKopieren}) {
        QObject::connect(action, &QAction::changed, &form, [&form] { ShowActions(form); });
    }
    QObject::connect(&form, &TForm1::ResultChanged, &form, [&form] { ShowResult(form); });
    QObject::connect(&form, &QObject::destroyed, [] { pageForm = nullptr; });
    platform::ListenToMessages([](const QString& text) { CallPage("announce", text); });
    ShowActions(form);
}
