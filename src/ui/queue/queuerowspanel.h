#pragma once

#include "queue/queueentrydrag.h"
#include "ui/common/growingtext.h"

#include <QWidget>
#include <array>
#include <functional>

class QDrag;
class QDropEvent;
class QFrame;
class QLabel;
class QMimeData;
class QVBoxLayout;

// What one row of a 29-row list shows.
struct QueueRowLook {
    QString text;
    quint32 colour = 0;
    bool marked = false;
    bool struck = false;
    bool marker = false; // the Holder's "more" marker
    bool empty = true;
};

// A heading over 29 fixed rows, shared by the Program queue and the Holder. It draws the rows
// its list model describes and turns the mouse into the list's operations: a left press and
// move drags a row, a right click marks it, a drop lands on the row under the pointer with an
// insertion line showing where. The panel is named by its heading for assistive technology and
// each row is a label named by its text.
class QueueRowsPanel : public QWidget, public GrowingText {
    Q_OBJECT
public:
    static constexpr int kRows = 29;

    QueueRowsPanel(const QString& heading, DragSource kind, QWidget* parent = nullptr);

    void setBackColour(quint32 colour);
    void setTextScale(double scale) override;
    void setHeadingLook(const QString& caption, quint32 text, quint32 back);
    // Reports and clears "Shift was pressed since the last mark".
    void setShiftMemory(std::function<bool()> takeShift) { takeShift_ = std::move(takeShift); }
    // Carries out a drag once it is made; QDrag::exec unless replaced (a test drives the drag
    // itself where the platform has no drag and drop).
    using DragRunner = std::function<void(QDrag* drag)>;
    void setDragRunner(DragRunner runner) { dragRunner_ = std::move(runner); }

    QLabel* headingLabel() const { return heading_; }
    QLabel* rowLabel(int row) const { return rows_[std::size_t(row)]; }
    // The row under a point of the panel, -1 outside the rows.
    int rowAt(QPoint pos) const;
    // What a drag started on a row carries; null for an empty or marker row.
    QMimeData* mimeDataForRow(int row) const;
    // The insertion line shown while something is dragged over the rows.
    QFrame* insertionLine() const { return line_; }

public Q_SLOTS:
    void refresh();

Q_SIGNALS:
    void rowHovered(const QString& text);
    void headingHovered();
    void headingClicked();

protected:
    virtual QueueRowLook look(int row) const = 0;
    virtual void dropped(int row, const DraggedRow& dragged) = 0;
    virtual void markRequested(int row, bool shiftSinceLastMark) = 0;
    // The row a drop on the heading counts as; -1 when the heading takes no drops.
    virtual int headingDropRow() const { return -1; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void applyBackColour(quint32 colour);
    void drawRow(int row);
    void startDrag(int row);
    // The row a drop at this point lands on, or -1 when it lands nowhere.
    int dropRowAt(QPoint pos) const;
    void showInsertionLine(int row, const DraggedRow& dragged);
    int firstEmptyRow() const;

    DragSource kind_;
    QLabel* heading_;
    std::array<QLabel*, kRows> rows_{};
    QVBoxLayout* rowsLayout_;
    QFrame* line_;
    quint32 back_ = 0xF0F0F0;
    QFont baseFont_;
    double scale_ = 1.0;
    std::function<bool()> takeShift_;
    DragRunner dragRunner_;
    int pressedRow_ = -1;
    QPoint pressPos_;
};

// Reads the first dragged row of a drop, if it is one of ours.
std::optional<DraggedRow> draggedRowOf(const QMimeData* mime);
// A drop (or a drag entering) that carries one of our rows is accepted and gives the row; any
// other is ignored, so the window system shows that it cannot be dropped here.
std::optional<DraggedRow> acceptDraggedRow(QDropEvent* event);
