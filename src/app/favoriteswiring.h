/*
 * Declares the wiring that owns the Favorites model and its widgets and acts as its FavoritesHost,
 * answering for the current Programmer, the menu captions and the search box focus. Parts holds
 * references to shared objects owned elsewhere, which must outlive the wiring, along with the
 * program folder and a focus callback.
 */
#pragma once

#include "favorites/favoriteshost.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class Clock;
class DanceDatabase;
class FavoriteDropFilter;
class Favorites;
class Holder;
class MainWindow;
class NoticeBoard;
class PenguinWidget;
class Prompter;
class QAction;
class QPushButton;
class QueueEntryDances;
class RemoveFavoritesFrame;
class SelectorModel;
class SessionController;
struct Settings;

// The Programmer's own lists: the penguin and its favourites, the Favorites menu, the Remove
// Favorites frame and "Recently &Taught".
class FavoritesWiring : public QObject, public FavoritesHost {
    Q_OBJECT
public:
    struct Parts {
        DanceDatabase& database;
        Settings& settings;
        SessionController& session;
        SelectorModel& selector;
        Holder& holder;
        QueueEntryDances& queueDances;
        MainWindow& mainWindow;
        Clock& clock;
        Prompter& prompter;
        NoticeBoard& notice;
        QString programFolder;
        // May be left empty; focusSearchBox then does nothing.
        std::function<void()> focusSearchBox;
    };

    explicit FavoritesWiring(Parts parts);
    ~FavoritesWiring() override;

    Favorites& favorites() { return *favorites_; }
    PenguinWidget& penguin() { return *penguin_; }
    RemoveFavoritesFrame& removeFrame() { return *removeFrame_; }
    QPushButton& recentlyTaughtButton() { return *recentlyTaught_; }
    // i must lie from 0 to kMenuEntries - 1; the array index is not checked.
    QAction* menuEntry(int i) const { return menuEntries_[std::size_t(i)]; }
    // The entries take the Programmer names as the chooser's buttons show them.
    void syncMenu();
    void FillHolderRecentlyTaught();

    QString currentProgrammer() const override;
    std::array<QString, kMenuEntries> menuCaptions() const override;
    void focusSearchBox() override;

private:
    void watchRepertoireFrame();

    Parts p_;
    // Declared first, so destroyed last: the filter and the widgets built on the model go before
    // it.
    std::unique_ptr<Favorites> favorites_;
    std::unique_ptr<FavoriteDropFilter> drops_;
    std::unique_ptr<PenguinWidget> penguin_;
    std::unique_ptr<RemoveFavoritesFrame> removeFrame_;
    std::unique_ptr<QPushButton> recentlyTaught_;
    // Null until the constructor fills each entry.
    std::array<QAction*, kMenuEntries> menuEntries_{};
};
