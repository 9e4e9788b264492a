#pragma once

#include "queue/queueentrydrag.h"

#include <QWidget>
#include <array>

class EditedPlaylist;
class QDrag;
class QFrame;
class QLabel;
class QMimeData;

// The 41 rows of the playlist being edited. A left press and move drags a row (the drag names
// the entry's position in the playlist, which is what the Selector and the trash can check), a
// right click marks it, with Shift or Ctrl it gathers the marked entries there, the wheel
// scrolls, and rows dragged from the Selector, the tabular view or this list land on the row
// under the pointer. Named "Playlist" for assistive technology; each row is a label named by
// its text.
class PlaylistRowsPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 41;

    explicit PlaylistRowsPanel(EditedPlaylist& playlist, QWidget* parent = nullptr);

    QLabel* rowLabel(int row) const { return rows_[std::size_t(row)]; }
    int rowAt(QPoint pos) const;
    QMimeData* mimeDataForRow(int row) const;
    QFrame* insertionLine() const { return line_; }
    // The drop of a dragged row as the mouse would make it (tests use this where the platform
    // has no drag and drop).
    void dropAt(int row, const DraggedRow& dragged);

public Q_SLOTS:
    void refresh();

Q_SIGNALS:
    // The pointer is over a row; -1 when it left the rows.
    void rowHovered(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void startDrag(int row);

    EditedPlaylist& playlist_;
    std::array<QLabel*, kRows> rows_{};
    QFrame* line_;
    int pressedRow_ = -1;
    QPoint pressPos_;
};
