#pragma once

#include <QRect>
#include <QWidget>

namespace platform {

// A top-level window placed by its outer size, frame included, as forms are described.
class TForm : public QWidget {
    Q_OBJECT

  public:
    explicit TForm(QWidget* parent = nullptr) : QWidget(parent) {}

  protected:
    // Where the window system reports no frame, the client area takes the whole size.
    void SetOuterGeometry(const QRect& outer);
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void FitClientToFrame();

    QRect outerGeometry_;
    bool fittedToFrame_ = false;
};

}  // namespace platform
