/*
 * Keeps a strip to the left of the text, where a mark stands beside one chosen line. SetSteps
 * stores that line before it asks for MarginWidth, which is 0 without a mark, so that the strip
 * then takes no room. The viewport's left margin and the strip's geometry both come from this
 * width. As the text scrolls or repaints, updateRequest moves or refreshes the strip, whose paint
 * event hands back to PaintMargin.
 */
#include "ui/tstepsview.h"

#include <QPainter>
#include <QTextBlock>

class TStepsView::Margin : public QWidget {
  public:
    explicit Margin(TStepsView* view) : QWidget(view), view_(view) {}

  protected:
    void paintEvent(QPaintEvent* event) override { view_->PaintMargin(event); }

  private:
    TStepsView* view_;
};

TStepsView::TStepsView(QWidget* parent) : QPlainTextEdit(parent), margin_(new Margin(this)) {
    connect(this, &QPlainTextEdit::updateRequest, margin_, [this](const QRect& rect, int dy) {
        if (dy != 0) {
            margin_->scroll(0, dy);
        } else {
            margin_->update(0, rect.y(), margin_->width(), rect.height());
        }
    });
}

QString TStepsView::Mark() {
    return QStringLiteral("✗ Fehler");
}

int TStepsView::MarginWidth() const {
    if (!markedLine_) {
        return 0;
    }
    // Measured in bold because PaintMargin draws the mark in bold; the regular font's width could
    // cut it off.
    QFont bold = font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(Mark()) + 2 * fontMetrics().averageCharWidth();
}

void TStepsView::SetSteps(const QString& text, std::optional<int> mistakeLine) {
    setPlainText(text);
    markedLine_ = mistakeLine;
    if (markedLine_) {
        // Bold in the document itself: a plain text edit draws no font of an extra selection.
        QTextCursor line(document()->findBlockByNumber(*markedLine_));
        line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        line.mergeCharFormat(bold);
        // Blocks count from 0, readers from 1: block 3 is described as "Zeile 4".
        setAccessibleDescription(
            QStringLiteral("Zeile %1 nennt den Fehler.").arg(*markedLine_ + 1));
    } else {
        setAccessibleDescription(QString());
    }
    setViewportMargins(MarginWidth(), 0, 0, 0);
    // The strip's width may have changed though the view's size has not; null places the strip
    // alone and skips the base class.
    resizeEvent(nullptr);
}

void TStepsView::resizeEvent(QResizeEvent* event) {
    if (event != nullptr) {
        QPlainTextEdit::resizeEvent(event);
    }
    const QRect contents = contentsRect();
    margin_->setGeometry(contents.left(), contents.top(), MarginWidth(), contents.height());
}

void TStepsView::PaintMargin(QPaintEvent* event) {
    if (!markedLine_) {
        return;
    }
    const QTextBlock block = document()->findBlockByNumber(*markedLine_);
    // These are viewport coordinates. Their y holds in the strip too, since the viewport's top
    // margin is 0 and both start level.
    const QRectF line = blockBoundingGeometry(block).translated(contentOffset());
    if (!event->rect().intersects(line.toAlignedRect())) {
        return;
    }
    QPainter painter(margin_);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(palette().color(QPalette::Text));
    const int indent = fontMetrics().averageCharWidth() / 2;
    // One row high, so the mark stands beside the first row of a wrapped line.
    painter.drawText(QRectF(indent, line.top(), margin_->width() - indent, fontMetrics().height()),
                     Qt::AlignLeft | Qt::AlignVCenter, Mark());
}
