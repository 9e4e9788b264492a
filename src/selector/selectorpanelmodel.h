#pragma once

#include "selector/danceinfo.h"

#include <QObject>
#include <optional>

class DanceDatabase;
class HoverStrip;
class ProgramProfile;
class SelectorActions;
class SelectorModel;

// What the mouse does on the Selector's 23 rows: the box presses (queue, information pop-up and
// snippet), the name click (dance editor), hovering, the wheel and drops that remove entries.
class SelectorPanelModel : public QObject {
    Q_OBJECT
public:
    enum class Button { Left, Right, Middle };

    SelectorPanelModel(SelectorModel& selector, DanceDatabase& database, Settings& settings,
                       SelectorActions& actions, HoverStrip& hover, ProgramProfile& profile,
                       QObject* parent = nullptr);

    // Returns the information text for the pop-up on a right or middle press; no value when
    // nothing is to be shown.
    std::optional<DanceInfo> boxPressed(int row, Button button);
    void boxReleased(Button button);
    bool snippetPlaying() const { return snippet_; }

    void nameClicked(int row);
    void nameHovered(int row);

    // A wheel notch over the rows: +1 towards the user (down the list), -1 away.
    void MouseWheelDetected(int direction);
    int wheelRows() const;

    // Where a row dropped on the Selector came from. Rows of the Program queue, the Holder and
    // the playlist being edited are taken out of their list; others are ignored.
    enum class DropSource { Queue, Holder, Playlist, Other };
    // A drag whose text is this placeholder carries nothing.
    static QString placeholderText() { return QStringLiteral("    * * * * * * *"); }
    // row: the entry's row (queue, Holder) or position (playlist) in its list.
    void dropOnRows(DropSource source, int row, const QString& text);

private:
    SelectorModel& selector_;
    DanceDatabase& database_;
    Settings& settings_;
    SelectorActions& actions_;
    HoverStrip& hover_;
    ProgramProfile& profile_;
    bool snippet_ = false;
};
