#pragma once

#include <QPushButton>

namespace platform {

// A push button that Enter with no Shift, Ctrl or Alt presses while it has the focus, as
// Space does. It is never a default button, so Enter elsewhere in the window leaves it be.
class TButton : public QPushButton {
    Q_OBJECT

  public:
    explicit TButton(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace platform
