/*
 * Creates the Favorites model with this object as its host, then the widgets that use it: the
 * penguin, the Remove Favorites frame and the Recently Taught button, each placed in its area of
 * the main window. One drop filter watches the penguin, the remove list's viewport and each group
 * box named "Repertoire". Each Favorites menu entry calls My_Favs with its index, and its caption
 * is taken from the Programmer names each time the menu opens.
 */
#include "app/favoriteswiring.h"

#include "core/choosermodel.h"
#include "core/clock.h"
#include "core/sessioncontroller.h"
#include "core/settings.h"
#include "favorites/favorites.h"
#include "favorites/recentlytaught.h"
#include "selector/selectormodel.h"
#include "ui/favorites/favoritedropfilter.h"
#include "ui/favorites/penguinwidget.h"
#include "ui/favorites/removefavoritesframe.h"
#include "ui/main/mainwindow.h"

#include <QAction>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

FavoritesWiring::FavoritesWiring(Parts parts) : p_(std::move(parts)) {
    favorites_ = std::make_unique<Favorites>(p_.programFolder, p_.database, p_.selector, *this,
                                             p_.clock, p_.prompter, p_.notice);
    // The filter is made before the widgets it watches; being declared before them, it is also
    // destroyed after them.
    drops_ = std::make_unique<FavoriteDropFilter>(*favorites_);
    MainWindow& main = p_.mainWindow;

    penguin_ = std::make_unique<PenguinWidget>(*favorites_, &main);
    main.place(MainWindow::Area::Favorites, penguin_.get());
    drops_->watch(penguin_.get());
    connect(penguin_.get(), &PenguinWidget::leftClicked, favorites_.get(),
            &Favorites::penguinClicked);
    connect(penguin_.get(), &PenguinWidget::rightClicked, favorites_.get(),
            &Favorites::openRemoveFrame);

    removeFrame_ = std::make_unique<RemoveFavoritesFrame>(*favorites_, &main);
    main.place(MainWindow::Area::Side, removeFrame_.get());
    // In a scroll area, drop events arrive at the viewport, not at the list itself.
    drops_->watch(removeFrame_->list()->viewport());
    watchRepertoireFrame();

    recentlyTaught_ = std::make_unique<QPushButton>(QStringLiteral("Recently &Taught"), &main);
    recentlyTaught_->setToolTip(QStringLiteral(" Inserts recently taught dances into Holder "));
    main.place(MainWindow::Area::Holder, recentlyTaught_.get());
    connect(recentlyTaught_.get(), &QPushButton::clicked, this,
            &FavoritesWiring::FillHolderRecentlyTaught);

    // Entries start with no text; syncMenu gives them captions and hides any whose caption is
    // empty.
    for (int i = 0; i < kMenuEntries; ++i) {
        QAction* entry = main.addMenuEntry(MainWindow::Menu::Favorites, QString());
        connect(entry, &QAction::triggered, favorites_.get(),
                [this, i] { favorites_->My_Favs(i); });
        menuEntries_[std::size_t(i)] = entry;
    }
    // The names can change in the Setup screen at any time; the menu reads them when it opens.
    connect(main.menu(MainWindow::Menu::Favorites), &QMenu::aboutToShow, this,
            &FavoritesWiring::syncMenu);
    // The first sync runs now, so the entries already have text before the menu first opens.
    syncMenu();
}

FavoritesWiring::~FavoritesWiring() = default;

void FavoritesWiring::watchRepertoireFrame() {
    // Every group box in the main window is searched, so each one named "Repertoire" is watched.
    for (QGroupBox* frame : p_.mainWindow.findChildren<QGroupBox*>()) {
        if (frame->accessibleName() != QStringLiteral("Repertoire"))
            continue;
        // The boxes take no drops of their own, so a drop on them reaches the frame.
        drops_->watch(frame);
    }
}

void FavoritesWiring::syncMenu() {
    const auto captions = menuCaptions();
    for (int i = 0; i < kMenuEntries; ++i) {
        menuEntries_[std::size_t(i)]->setText(captions[std::size_t(i)]);
        menuEntries_[std::size_t(i)]->setVisible(!captions[std::size_t(i)].isEmpty());
    }
}

// The rules take the weeks from the settings, the Selector's current repertoire mask and today's
// date; after the Holder is filled, focus goes back to the search box.
void FavoritesWiring::FillHolderRecentlyTaught() {
    const RecentlyTaught::Rules rules{p_.settings.recentlyTaughtWeeks,
                                      p_.selector.criteria().repertoireMask, p_.clock.today()};
    RecentlyTaught::FillHolderRecentlyTaught(p_.database, p_.holder, p_.queueDances, rules,
                                             p_.prompter);
    focusSearchBox();
}

QString FavoritesWiring::currentProgrammer() const {
    return p_.session.currentProgrammer();
}

// Each caption comes from the Programmer name at the same index through the chooser's button
// caption, so the menu and the buttons read alike.
std::array<QString, FavoritesHost::kMenuEntries> FavoritesWiring::menuCaptions() const {
    std::array<QString, kMenuEntries> captions;
    for (int i = 0; i < kMenuEntries; ++i)
        captions[std::size_t(i)] =
            ChooserModel::buttonCaption(p_.settings.programmerNames[std::size_t(i)], i);
    return captions;
}

// The callback in Parts may be empty; nothing then takes the focus.
void FavoritesWiring::focusSearchBox() {
    if (p_.focusSearchBox)
        p_.focusSearchBox();
}
