#pragma once

#include <QPlainTextEdit>
#include <optional>

// The steps as the Rechenweg's window shows them: read-only text, each line wrapped to the
// window's width, and the line that names the pupil's mistake marked with a mark and a word
// beside it and set in bold, so that colour alone never tells it. The text itself stays the
// steps' written text: selecting, copying and a screen reader get it as the page gives it.
class TStepsView : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit TStepsView(QWidget* parent = nullptr);

    // The text, and the line (from 0) that names the mistake, where one does.
    void SetSteps(const QString& text, std::optional<int> mistakeLine);
    std::optional<int> MarkedLine() const { return markedLine_; }
    // What stands beside the marked line.
    static QString Mark();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    class Margin;
    void PaintMargin(QPaintEvent* event);
    int MarginWidth() const;

    Margin* margin_;
    std::optional<int> markedLine_;
};
