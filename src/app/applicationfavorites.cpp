// The Programmer's own lists and the tab stops of a dance, built by the composition root: the
// favourites with the Selector's view of them, and (with the player) the tab stops.

#include "app/application.h"

#include "app/appselectoractions.h"
#include "app/favoriteswiring.h"
#include "app/playbackwiring.h"
#include "app/tabstopwiring.h"
#include "core/noticeframe.h"
#include "core/sessioncontroller.h"
#include "favorites/favorites.h"
#include "queue/queueentrydatabasedances.h"
#include "ui/player/playercontrolspanel.h"
#include "ui/player/playercontrolsprogressbar.h"

void Application::buildFavorites() {
    favorites_ = std::make_unique<FavoritesWiring>(FavoritesWiring::Parts{
        *database_, *settings_, session(), *selector_, *holder_, *queueDances_, *main_, *clock_,
        *prompter_, *notice_, options_.programFolder, [this] { returnToSearchBox(); }});
    Favorites* favorites = &favorites_->favorites();
    selectorActions_->setFavouritesHooks([favorites] { return favorites->showViewForRefresh(); },
                                         [favorites] { favorites->leaveView(); });
}

void Application::buildTabStops() {
    tabs_ = std::make_unique<TabStopWiring>(TabStopWiring::Parts{
        *player_, playback_->sequencer(), *database_, *selector_, *main_,
        *playback_->controlsPanel().progressBar(), *prompter_, *notice_, options_.programFolder});
    TabStopWiring* tabs = tabs_.get();
    playback_->setTabStopFollower([tabs](int index) { tabs->followTabStops(index); });
}
