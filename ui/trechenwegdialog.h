#pragma once

#include <QDialog>
#include <optional>

#include "ui_trechenwegdialog.h"

// The Rechenweg of the result the main window shows, in a window of its own: read-only,
// selectable, to copy. Not modal, so that the main window stays usable beside it.
class TRechenwegDialog : public QDialog, private Ui::TRechenwegDialog {
    Q_OBJECT

  public:
    explicit TRechenwegDialog(QWidget* parent = nullptr);

    // The steps, and the line (from 0) that names the pupil's mistake, which is marked.
    void SetRechenweg(const QString& text, std::optional<int> mistakeLine = std::nullopt);
    QString Rechenweg() const;

    // Controls stay reachable for the window's tests.
    using Ui::TRechenwegDialog::cmd_kopieren;
    using Ui::TRechenwegDialog::cmd_schliessen;
    using Ui::TRechenwegDialog::inp_rechenweg;

  public slots:
    // Bound to the button by name in trechenwegdialog.ui.
    void cmd_kopierenClick() const;
};
