#include "ui/trechenwegdialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

TRechenwegDialog::TRechenwegDialog(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    // The designed size holds lines of about a hundred characters, where the screen has room.
    resize(size().boundedTo(screen()->availableGeometry().size()));
}

void TRechenwegDialog::SetRechenweg(const QString& text, std::optional<int> mistakeLine) {
    inp_rechenweg->SetSteps(text, mistakeLine);
}

QString TRechenwegDialog::Rechenweg() const {
    return inp_rechenweg->toPlainText();
}

void TRechenwegDialog::cmd_kopierenClick() const {
    QGuiApplication::clipboard()->setText(Rechenweg());
}
