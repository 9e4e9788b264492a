#pragma once

#include <QLineEdit>
#include <functional>

class SelectorModel;

// The Selector's search box. Every change of its text goes to the model, which runs the search
// syntax; the keys that the syntax treats specially (Enter, Escape, typing over a selection)
// are decided by the model too. Named "Search" for assistive technology.
class SelectorSearchBox : public QLineEdit {
    Q_OBJECT
public:
    explicit SelectorSearchBox(SelectorModel& selector, QWidget* parent = nullptr);

    // Whether the main window is showing; the box only takes the focus while it is.
    void setFocusAllowed(std::function<bool()> allowed) { focusAllowed_ = std::move(allowed); }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void takeFocus(bool selectAll);
    void showModelText(const QString& text);

    SelectorModel& selector_;
    std::function<bool()> focusAllowed_;
};
