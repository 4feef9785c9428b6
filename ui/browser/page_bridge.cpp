#include "ui/browser/page_bridge.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>
#include <array>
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
    return pageForm != nullptr ? pageForm->DecimalToCopy().toStdString() : std::string();
}

// The on-screen keyboard's way in. Qt's own input element for it is put into the page on
// Android and Apple devices only, and focused after the tap's handler has returned, when
// Safari no longer opens a keyboard. The page's own field takes its place: the page asks
// in the tap's handler whether a box to type in lies under the finger, focuses its field,
// and hands on what is typed there.
// x and y are CSS pixels from the canvas's top left, the screen's own origin.
bool TextBoxAt(double x, double y) {
    const QPoint onScreen(static_cast<int>(x), static_cast<int>(y));
    const auto* box = qobject_cast<QLineEdit*>(
        QApplication::widgetAt(QGuiApplication::primaryScreen()->geometry().topLeft() + onScreen));
    return box != nullptr && !box->isReadOnly() && box->isEnabled();
}

void TypeText(const std::string& text) {
    if (QWidget* focus = QApplication::focusWidget()) {
        QInputMethodEvent typed;
        typed.setCommitString(QString::fromStdString(text));
        QCoreApplication::sendEvent(focus, &typed);
    }
}

// The keys a keyboard sends past the field's text, by their names in the browser.
void PressKey(const std::string& name) {
    struct NamedKey {
        const char* name = nullptr;
        Qt::Key key = Qt::Key_unknown;
    };
    static constexpr std::array kKeys{NamedKey{"Backspace", Qt::Key_Backspace},
                                      NamedKey{"Delete", Qt::Key_Delete},
                                      NamedKey{"Enter", Qt::Key_Return},
                                      NamedKey{"Tab", Qt::Key_Tab},
                                      NamedKey{"Escape", Qt::Key_Escape},
                                      NamedKey{"ArrowLeft", Qt::Key_Left},
                                      NamedKey{"ArrowRight", Qt::Key_Right},
                                      NamedKey{"Home", Qt::Key_Home},
                                      NamedKey{"End", Qt::Key_End}};
    QWidget* focus = QApplication::focusWidget();
    // libc++ 13, emscripten's, has no std::ranges algorithms.
    const auto* known = std::find_if(kKeys.begin(), kKeys.end(),
                                     [&name](const NamedKey& key) { return name == key.name; });
    if (focus == nullptr || known == kKeys.end()) {
        return;
    }
    QKeyEvent press(QEvent::KeyPress, known->key, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, known->key, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &release);
}

}  // namespace

EMSCRIPTEN_BINDINGS(dezimalbruch_page) {
    emscripten::function("showRechenweg", &ShowRechenweg);
    emscripten::function("fractionToCopy", &FractionToCopy);
    emscripten::function("decimalToCopy", &DecimalToCopy);
    emscripten::function("textBoxAt", &TextBoxAt);
    emscripten::function("typeText", &TypeText);
    emscripten::function("pressKey", &PressKey);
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
