#pragma once

#include "favorites/favoriteshost.h"
#include "queue/queueentrydrag.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class Clock;
class DanceDatabase;
class NoticeBoard;
class Prompter;
class SelectorModel;
class Timer;

// Each Programmer's favourite dances: added by dropping a row on the penguin, shown in the
// Selector (the favourites view) and edited in the "Remove Favorites" frame. The penguin answers
// a drop in its speech bubble for five seconds.
class Favorites : public QObject {
    Q_OBJECT
public:
    static const QString sorryBubble;
    static const QString tastyBubble;
    static QString noFavoritesNotice(const QString& programmer);
    static QString cannotWriteMessage(const QString& path);

    Favorites(QString programFolder, DanceDatabase& database, SelectorModel& selector,
              FavoritesHost& host, Clock& clock, Prompter& prompter, NoticeBoard& notice,
              QObject* parent = nullptr);
    ~Favorites() override;

    // ---- The penguin ------------------------------------------------------------------------
    bool bubbleShown() const { return bubbleShown_; }
    const QString& bubbleText() const { return bubbleText_; }
    bool penguinBorder() const { return border_; }
    // A Selector row is dragged over the penguin or the Repertoire frame, or left it.
    void setDragOver(bool over);
    // The pointer moved over the bubble.
    void hideBubble();
    // Whether a drag from this list may become a favourite.
    static bool acceptsSource(DragSource source);
    // A row dropped on the penguin, the Repertoire frame or the Remove Favorites list.
    void AddFavorite(const DraggedRow& row);
    // A left click on the penguin: the current Programmer's favourites.
    void penguinClicked();

    // ---- The favourites view ----------------------------------------------------------------
    // The Favorites menu's entry i: that Programmer's favourites in the Selector.
    void My_Favs(int entry);
    bool viewActive() const { return view_; }
    // A refresh of the Selector while the view is on shows the current Programmer's favourites
    // again; false when it could not and the Selector refreshes as usual.
    bool showViewForRefresh();
    void leaveView() { view_ = false; }

    // ---- The Remove Favorites frame ---------------------------------------------------------
    void openRemoveFrame();
    bool removeFrameShown() const { return frameShown_; }
    QString removeFrameCaption() const;
    const QStringList& removeList() const { return removeList_; }
    void removeSelected(int row);
    // "Save": false (after the message) when the file could not be written; the frame stays.
    bool saveRemoveList();
    void exitRemoveFrame();

Q_SIGNALS:
    void changed();

private:
    int menuEntryOfCurrentProgrammer() const;
    // Fills the Selector with the favourites of the Programmer of entry i; false when the file
    // cannot be read.
    bool fillSelector(int entry);
    void showBubble(const QString& text);
    void noFavorites(const QString& programmer);

    QString programFolder_;
    DanceDatabase& database_;
    SelectorModel& selector_;
    FavoritesHost& host_;
    Clock& clock_;
    Prompter& prompter_;
    NoticeBoard& notice_;
    std::unique_ptr<Timer> bubbleTimer_;
    bool bubbleShown_ = false;
    QString bubbleText_;
    bool border_ = false;
    bool view_ = false;
    bool frameShown_ = false;
    QStringList removeList_;
};
