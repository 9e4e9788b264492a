#pragma once

#include "ui/common/growingtext.h"

#include <QFont>
#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>

class DanceInfoPopup;
class QDrag;
class QLabel;
class QScrollBar;
class SelectorModel;
class SelectorPanelModel;

// The Selector's list: 23 rows, each a small box and the dance's name, with the scroll bar
// beside them. It draws what SelectorModel says the rows hold and hands every press, click,
// hover, wheel notch and drop to SelectorPanelModel. Named "Selector" for assistive
// technology; each row's name is a label named by its text.
class SelectorPanel : public QWidget, public GrowingText {
    Q_OBJECT
public:
    SelectorPanel(SelectorModel& selector, SelectorPanelModel& panel, QWidget* parent = nullptr);
    ~SelectorPanel() override;

    QLabel* nameLabel(int row) const { return names_[std::size_t(row)]; }
    QLabel* boxLabel(int row) const { return boxes_[std::size_t(row)]; }
    QLabel* foundLabel() const { return found_; }
    QScrollBar* scrollBar() const { return scrollBar_; }
    DanceInfoPopup* infoPopup() const { return popup_; }

    // The list background (the settings' queue background colour).
    void setBackColour(quint32 colour);
    void setTextScale(double scale) override;
    // Where the information pop-up of a row goes, in global coordinates; by default beside the
    // row. The main window places it by the Program queue.
    void setInfoPopupPlacement(std::function<QPoint(int row)> placement) {
        popupPlacement_ = std::move(placement);
    }
    // Carries out a drag once it is made; QDrag::exec unless replaced.
    using DragRunner = std::function<void(QDrag* drag)>;
    void setDragRunner(DragRunner runner) { dragRunner_ = std::move(runner); }

public Q_SLOTS:
    void refreshRows();
    void refreshList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int rowOf(QObject* label, bool box) const;
    bool boxEvent(int row, QEvent* event);
    bool nameEvent(int row, QEvent* event);
    void startDrag(int row);
    void paintBox(int row, bool pressed);
    QPoint popupPosition(int row) const;

    SelectorModel& selector_;
    SelectorPanelModel& panel_;
    QLabel* found_;
    std::array<QLabel*, 23> boxes_{};
    std::array<QLabel*, 23> names_{};
    QScrollBar* scrollBar_;
    DanceInfoPopup* popup_;
    quint32 back_ = 0xF0F0F0;
    QFont baseFont_;
    int pressedRow_ = -1;
    QPoint pressPos_;
    bool dragging_ = false;
    std::function<QPoint(int row)> popupPlacement_;
    DragRunner dragRunner_;
};
