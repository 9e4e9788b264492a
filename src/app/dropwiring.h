#pragma once

#include "maintenance/droppedfiles.h"

#include <QObject>
#include <QUrl>
#include <memory>

class EditedPlaylist;
class EditorWiring;
class FileDropFilter;
class Holder;
class PlaylistRowsPanel;
class ProgramQueue;
class ProgramQueueCommands;
class Prompter;
class QueueEntryDances;
class QueueRowsPanel;
class QWidget;

// Music files dropped from the desktop's file manager on the Selector, the Program queue, the
// Holder or the playlist editor: the drop's checks, the dance editor opened on the files, and
// each imported dance put in the list dropped on.
class DropWiring : public QObject {
    Q_OBJECT
public:
    struct Parts {
        EditorWiring& editor;
        ProgramQueue& queue;
        ProgramQueueCommands& queueCommands;
        Holder& holder;
        QueueEntryDances& dances;
        EditedPlaylist& playlist;
        QWidget* selectorRows;
        QueueRowsPanel* queueRows;
        QueueRowsPanel* holderRows;
        PlaylistRowsPanel* playlistRows;
        Prompter& prompter;
    };

    explicit DropWiring(Parts parts);
    ~DropWiring() override;

    FileDropFilter& filter() { return *filter_; }
    // A drop of these addresses on a list's row (-1: below its rows).
    void filesDropped(DroppedFiles::Target target, int row, const QList<QUrl>& urls);

private:
    int freeRows(DroppedFiles::Target target) const;
    void place(DroppedFiles::Target target, int row, const QString& name);

    Parts p_;
    std::unique_ptr<FileDropFilter> filter_;
};
