#pragma once

#include "maintenance/droppedfiles.h"

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QUrl>
#include <functional>

class QLabel;
class QMimeData;
class QWidget;

// Makes rows of the main window's lists places where music files dragged from the desktop's
// file manager can be dropped. While files are over a watched widget a floating label near the
// pointer names the file, or says "Multiple Files". Drags of the program's own rows pass through
// untouched, to the list's own handling.
class FileDropFilter : public QObject {
    Q_OBJECT
public:
    // The row under a point of the watched widget; -1 for none.
    using RowAt = std::function<int(QPoint)>;

    explicit FileDropFilter(QObject* parent = nullptr);
    ~FileDropFilter() override;

    void watch(QWidget* widget, DroppedFiles::Target target, RowAt rowAt = {});
    // What the floating label shows for a drag carrying these addresses.
    static QString labelText(const QList<QUrl>& urls);
    QLabel* floatingLabel() const { return label_; }

Q_SIGNALS:
    void filesDropped(DroppedFiles::Target target, int row, const QList<QUrl>& urls);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        DroppedFiles::Target target;
        RowAt rowAt;
    };
    static bool carriesFiles(const QMimeData* mime);
    void showLabel(QWidget* over, QPoint pos, const QList<QUrl>& urls);

    QHash<QObject*, Watched> watched_;
    QLabel* label_ = nullptr;
};
