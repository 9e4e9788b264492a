/*
 * Keeps each programmer's favourite dances in a favourites file and shows them. A row dropped on
 * the penguin is added to the current programmer's file, with a bubble that a single-shot timer
 * hides. A click on the penguin, or a menu entry through My_Favs, fills the Selector with that
 * programmer's favourites filtered by the Selector's criteria, and sets view_. The Remove
 * Favorites frame edits a working copy, removeList_, which saveRemoveList writes back. Changes to
 * the penguin's border and bubble and to the frame are announced through changed().
 */
#include "favorites/favorites.h"

#include "core/choosermodel.h"
#include "core/clock.h"
#include "core/dancedatabase.h"
#include "core/noticeboard.h"
#include "core/prompter.h"
#include "favorites/favoritesfile.h"
#include "queue/queueentry.h"
#include "selector/criteriamatcher.h"
#include "selector/selectormodel.h"

#include <chrono>

const QString Favorites::sorryBubble = QStringLiteral(" Sorry, I only eat fresh fish.");
const QString Favorites::tastyBubble =
    QStringLiteral("I am a king penguin.  I like to eat small fish but your dance was tasty");

namespace {
constexpr std::chrono::seconds kBubbleTime{5};

// The Selector's criteria as the favourites view applies them: the country box and the
// choreographer compare with case, and "Show preferred" is left out.
class FavouriteCriteria {
public:
    // The country passes when the box's text contains the dance's country, case-sensitively, and a
    // dance with no country fails unless all countries are chosen. The choreographer must match
    // exactly. Everything else goes to a CriteriaMatcher built with both names set to all and
    // preferredOnly off.
    FavouriteCriteria(const SelectionCriteria& criteria, QDate today)
        : country_(criteria.country), choreographer_(criteria.choreographer),
          rest_(withoutNames(criteria), today) {}

    bool passes(const DanceRecord& d) const {
        if (country_ != SelectionCriteria::allCountries() &&
            (d.country.isEmpty() || !country_.contains(d.country)))
            return false;
        if (choreographer_ != SelectionCriteria::allChoreographers() &&
            choreographer_ != d.choreographer)
            return false;
        return rest_.passes(d);
    }

private:
    static SelectionCriteria withoutNames(SelectionCriteria c) {
        c.country = SelectionCriteria::allCountries();
        c.choreographer = SelectionCriteria::allChoreographers();
        c.preferredOnly = false;
        return c;
    }
    QString country_;
    QString choreographer_;
    CriteriaMatcher rest_;
};
} // namespace

QString Favorites::noFavoritesNotice(const QString& programmer) {
    return QStringLiteral("Programmer (") + programmer + QStringLiteral(") has no favorites yet");
}

QString Favorites::cannotWriteMessage(const QString& path) {
    return QStringLiteral("Cannot write ") + path +
           QStringLiteral(". File locked, read-only, or another program is accessing this file");
}

Favorites::Favorites(QString programFolder, DanceDatabase& database, SelectorModel& selector,
                     FavoritesHost& host, Clock& clock, Prompter& prompter, NoticeBoard& notice,
                     QObject* parent)
    : QObject(parent), programFolder_(std::move(programFolder)), database_(database),
      selector_(selector), host_(host), clock_(clock), prompter_(prompter), notice_(notice),
      bubbleTimer_(clock.createTimer()) {
    // Single-shot, so a bubble hides once, kBubbleTime after it was last shown.
    bubbleTimer_->setSingleShot(true);
    bubbleTimer_->setCallback([this] { hideBubble(); });
}

Favorites::~Favorites() = default;

// ---- The penguin ----------------------------------------------------------------------------

void Favorites::setDragOver(bool over) {
    if (border_ == over)
        return;
    border_ = over;
    Q_EMIT changed();
}

void Favorites::hideBubble() {
    // Stopping first keeps a pending timer from firing after a direct hide.
    bubbleTimer_->stop();
    if (!bubbleShown_)
        return;
    bubbleShown_ = false;
    Q_EMIT changed();
}

void Favorites::showBubble(const QString& text) {
    bubbleText_ = text;
    bubbleShown_ = true;
    bubbleTimer_->start(kBubbleTime);
    Q_EMIT changed();
}

bool Favorites::acceptsSource(DragSource source) {
    return source == DragSource::Selector || source == DragSource::Holder ||
           source == DragSource::Table;
}

// Ignores rows from other sources, the queue's more-marker and blank rows. A name already in the
// file shows the sorry bubble and writes nothing. Otherwise the list with the name appended
// replaces the file, and a failed write, or a programmer with no file path, brings the
// cannot-write message.
void Favorites::AddFavorite(const DraggedRow& row) {
    if (!acceptsSource(row.source) || QueueTexts::isMoreMarker(row.text) ||
        row.text.trimmed().isEmpty())
        return;
    setDragOver(false);
    const QString programmer = host_.currentProgrammer();
    const std::optional<QString> path = FavoritesFile::pathFor(programFolder_, programmer);
    // A missing file is an empty list: the first favourite makes it.
    QStringList working = path ? FavoritesFile::read(*path).value_or(QStringList()) : QStringList();
    if (working.contains(row.text)) {
        showBubble(sorryBubble);
    } else {
        working << row.text;
        // While the Remove frame is open, its working list gains the name too, so saving the frame
        // does not drop it.
        if (frameShown_)
            removeList_ << row.text;
        if (!path || !FavoritesFile::write(*path, working))
            prompter_.inform(
                cannotWriteMessage(FavoritesFile::shownPath(programFolder_, programmer)));
        showBubble(tastyBubble);
    }
    host_.focusSearchBox();
}

// Returns the first menu entry whose caption names the current programmer, or -1 when none does.
int Favorites::menuEntryOfCurrentProgrammer() const {
    const QString current = host_.currentProgrammer();
    const auto captions = host_.menuCaptions();
    for (int i = 0; i < FavoritesHost::kMenuEntries; ++i) {
        const QString& caption = captions[std::size_t(i)];
        if (!caption.isEmpty() && ChooserModel::nameFromCaption(caption) == current)
            return i;
    }
    return -1;
}

void Favorites::penguinClicked() {
    const int entry = menuEntryOfCurrentProgrammer();
    if (entry >= 0) {
        My_Favs(entry);
        return;
    }
    view_ = false;
    noFavorites(host_.currentProgrammer());
    selector_.RefreshSelector();
}

// ---- The favourites view --------------------------------------------------------------------

bool Favorites::fillSelector(int entry) {
    // Fills the Selector with a menu entry's favourites, in the file's order, keeping those the
    // criteria pass. An out-of-range entry returns false with nothing changed; an unreadable file
    // turns the view off and shows the notice.
    if (entry < 0 || entry >= FavoritesHost::kMenuEntries)
        return false;
    const QString programmer =
        ChooserModel::nameFromCaption(host_.menuCaptions()[std::size_t(entry)]);
    const std::optional<QString> path = FavoritesFile::pathFor(programFolder_, programmer);
    const std::optional<QStringList> names = path ? FavoritesFile::read(*path) : std::nullopt;
    if (!names) {
        view_ = false;
        noFavorites(programmer);
        return false;
    }
    const FavouriteCriteria criteria(selector_.criteria(), clock_.today());
    std::vector<int> shown;
    for (const QString& name : *names) {
        const int index = database_.FindDance(name);
        // Favourites whose dances left the database are simply not shown.
        if (index < database_.count() && criteria.passes(database_[index]))
            shown.push_back(index);
    }
    selector_.showChosenList(shown);
    view_ = true;
    return true;
}

void Favorites::My_Favs(int entry) {
    // The busy notice brackets the fill, and a failed fill falls back to the plain Selector.
    notice_.setBusy(true);
    if (!fillSelector(entry))
        selector_.RefreshSelector();
    notice_.setBusy(false);
}

// Returns false when the view is off, the programmer has no menu entry, or the fill fails.
bool Favorites::showViewForRefresh() {
    if (!view_)
        return false;
    const int entry = menuEntryOfCurrentProgrammer();
    return entry >= 0 && fillSelector(entry);
}

void Favorites::noFavorites(const QString& programmer) {
    notice_.smallMsgBoxOn(noFavoritesNotice(programmer), true);
}

// ---- The Remove Favorites frame -------------------------------------------------------------

QString Favorites::removeFrameCaption() const {
    return host_.currentProgrammer() + QStringLiteral("'s Favorites");
}

// With no readable file, only the notice shows and the frame stays closed.
void Favorites::openRemoveFrame() {
    const QString programmer = host_.currentProgrammer();
    const std::optional<QString> path = FavoritesFile::pathFor(programFolder_, programmer);
    const std::optional<QStringList> names = path ? FavoritesFile::read(*path) : std::nullopt;
    if (!names) {
        noFavorites(programmer);
        return;
    }
    removeList_ = *names;
    frameShown_ = true;
    Q_EMIT changed();
}

// Removes from the working copy only; the file changes on save.
void Favorites::removeSelected(int row) {
    if (row < 0 || row >= removeList_.size())
        return;
    removeList_.removeAt(row);
    Q_EMIT changed();
}

// On a failed write the message shows and the frame stays open.
bool Favorites::saveRemoveList() {
    const QString programmer = host_.currentProgrammer();
    const std::optional<QString> path = FavoritesFile::pathFor(programFolder_, programmer);
    if (!path || !FavoritesFile::write(*path, removeList_)) {
        prompter_.inform(cannotWriteMessage(FavoritesFile::shownPath(programFolder_, programmer)));
        return false;
    }
    exitRemoveFrame();
    return true;
}

// Unsaved removals are not written; the next openRemoveFrame reloads the list from the file.
void Favorites::exitRemoveFrame() {
    frameShown_ = false;
    Q_EMIT changed();
    host_.focusSearchBox();
}
