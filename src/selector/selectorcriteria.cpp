// The criteria controls of the Selector and the clearing commands.
#include "core/dancedatabase.h"
#include "selector/accentfolding.h"
#include "selector/selectoractions.h"
#include "selector/selectormodel.h"

namespace {

bool onlySpaces(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

QChar firstUpper(const QString& text) {
    return text.isEmpty() ? QChar() : upperCaseCp1252(text.front());
}

} // namespace

// A negative remembered repertoire checks no boxes. Otherwise the low eight bits become the mask,
// one bit for each box.
void SelectorModel::restoreFromSettings() {
    criteria_.repertoireMask = settings_.rememberedRepertoire >= 0
                                   ? std::uint8_t(settings_.rememberedRepertoire & 0xFF)
                                   : 0;
    substrings_ = settings_.searchSubstrings != 0;
    Q_EMIT criteriaChanged();
}

void SelectorModel::databaseOpened() {
    // The year range is reset to the newly open database's slider limits before databaseLoaded
    // runs.
    criteria_.yearFrom = yearSliderMinimum();
    criteria_.yearTo = yearSliderMaximum();
    databaseLoaded();
    Q_EMIT criteriaChanged();
}

void SelectorModel::setComplexity(int value) {
    criteria_.complexity = value;
    RefreshSelector();
}

void SelectorModel::setDanceType(int value) {
    criteria_.danceType = value;
    RefreshSelector();
    // "All Types" is also the quick way back to typing.
    if (value == 0)
        Q_EMIT searchFocusRequested(true);
}

void SelectorModel::setEnergy(int value) {
    criteria_.energy = value;
    RefreshSelector();
}

void SelectorModel::setStyle(int value) {
    criteria_.style = value;
    RefreshSelector();
}

void SelectorModel::setWeekBox(WeekBox box, const QString& text) {
    switch (box) {
    case WeekBox::PlayedWithin:
        criteria_.playedWithinWeeks = text;
        break;
    case WeekBox::NotPlayedWithin:
        criteria_.notPlayedWithinWeeks = text;
        break;
    case WeekBox::TaughtWithin:
        criteria_.taughtWithinWeeks = text;
        break;
    case WeekBox::NotTaughtWithin:
        criteria_.notTaughtWithinWeeks = text;
        break;
    }
    RefreshSelector();
}

void SelectorModel::setPreferredOnly(bool on) {
    criteria_.preferredOnly = on;
    RefreshSelector();
}

void SelectorModel::setRepertoireBox(int box, bool checked) {
    // Boxes outside 0..7 are ignored because the mask holds only eight bits.
    if (box < 0 || box > 7)
        return;
    const auto bit = std::uint8_t(1u << box);
    criteria_.repertoireMask =
        checked ? (criteria_.repertoireMask | bit) : (criteria_.repertoireMask & ~bit);
    RefreshSelector();
}

EightTexts SelectorModel::repertoireCaptions() const {
    // Captions, colours and slider limits are kept per database in the settings and indexed by the
    // open database.
    return settings_.repertoireCaptions[openDatabase()];
}
EightTexts SelectorModel::typeCaptions() const {
    return settings_.typeCaptions[openDatabase()];
}
std::array<std::uint32_t, 8> SelectorModel::typeColours() const {
    return settings_.typeColours[openDatabase()];
}
EightTexts SelectorModel::styleCaptions() const {
    return settings_.styleCaptions[openDatabase()];
}

int SelectorModel::yearSliderMinimum() const {
    return settings_.yearSliderMin[openDatabase()];
}
int SelectorModel::yearSliderMaximum() const {
    return settings_.yearSliderMax[openDatabase()];
}

void SelectorModel::setUseYearRange(bool on) {
    criteria_.useYearRange = on;
    // Turning the range on refreshes nothing by itself. Turning it off moves both sliders back to
    // their limits, which costs two refreshes.
    Q_EMIT criteriaChanged();
    if (!on) {
        // Each slider move writes its label and refreshes, as a move by hand would.
        setYearFrom(yearSliderMinimum());
        setYearTo(yearSliderMaximum());
    }
}

void SelectorModel::setYearFrom(int year) {
    criteria_.yearFrom = year;
    Q_EMIT criteriaChanged();
    RefreshSelector();
}

void SelectorModel::setYearTo(int year) {
    criteria_.yearTo = year;
    Q_EMIT criteriaChanged();
    RefreshSelector();
}

QStringList SelectorModel::countryItems() const {
    // The order is the all-countries entry first, then the non-empty region names from the
    // settings sorted without regard to case, then the database's countries as it lists them.
    QStringList items{SelectionCriteria::allCountries()};
    QStringList regions;
    for (const QString& line : settings_.regionNames) {
        if (!line.isEmpty())
            regions << line;
    }
    regions.sort(Qt::CaseInsensitive);
    return items + regions + database_.countries();
}

void SelectorModel::chooseCountry(const QString& entry) {
    criteria_.country = entry;
    allCountriesChecked_ = false;
    Q_EMIT criteriaChanged();
    RefreshSelector();
    Q_EMIT searchFocusRequested(false);
}

void SelectorModel::editCountryText(const QString& text) {
    // A text of spaces only, including an empty one, falls back to the all-countries value.
    // Editing never refreshes; only choosing does.
    criteria_.country = onlySpaces(text) ? SelectionCriteria::allCountries() : text;
    Q_EMIT criteriaChanged();
}

void SelectorModel::chooseAllCountries() {
    actions_.closeHierarchyEditor();
    criteria_.country = SelectionCriteria::allCountries();
    allCountriesChecked_ = true;
    Q_EMIT criteriaChanged();
    RefreshSelector();
}

QStringList SelectorModel::choreographerItems() const {
    return database_.choreographers();
}

void SelectorModel::chooseChoreographer(const QString& entry) {
    criteria_.choreographer = entry;
    Q_EMIT criteriaChanged();
    RefreshSelector();
    Q_EMIT searchFocusRequested(false);
}

void SelectorModel::editChoreographerText(const QString& text) {
    criteria_.choreographer = text;
    Q_EMIT criteriaChanged();
}

void SelectorModel::countryLetterKey(QChar letter) {
    applyLetterJump(countryItems(), countryJump_, letter, true);
}

void SelectorModel::choreographerLetterKey(QChar letter) {
    applyLetterJump(choreographerItems(), choreographerJump_, letter, false);
}

void SelectorModel::applyLetterJump(const QStringList& items, LetterJumpState& state, QChar letter,
                                    bool country) {
    const QChar wanted = upperCaseCp1252(letter);
    const int n = int(items.size());
    int chosen = -1;
    // Pressing the same letter again steps to the next item if that item starts with the letter.
    // From the last item it wraps to the first item of the letter. With "Ace", "Alba", "Bern", A
    // picks Ace, then Alba; the third A finds that Bern does not fit, so the search below picks
    // Ace again.
    const bool sameLetterAgain = firstUpper(state.lastChosen) == wanted;
    if (sameLetterAgain && state.current >= 0 && state.current + 1 < n &&
        firstUpper(items[state.current + 1]) == wanted)
        chosen = state.current + 1;
    else if (sameLetterAgain && state.current + 1 >= n && state.firstOfLetter >= 0 &&
             state.firstOfLetter < n)
        chosen = state.firstOfLetter;
    if (chosen < 0) {
        for (int i = 0; i < n; ++i) {
            // Takes the first non-empty item whose upper-cased first letter is at or after the
            // typed one. A letter with no items therefore lands on the next letter's first item.
            if (!items[i].isEmpty() && firstUpper(items[i]) >= wanted) {
                chosen = i;
                state.firstOfLetter = i;
                break;
            }
        }
    }
    // When no item qualifies, the choice, the jump state and the list all stay as they were.
    if (chosen < 0)
        return;
    state.current = chosen;
    state.lastChosen = items[chosen];
    // The pick takes the same path as a choice from the list, so it refreshes and moves the focus.
    if (country)
        chooseCountry(items[chosen]);
    else
        chooseChoreographer(items[chosen]);
}

void SelectorModel::clearMajorSelections() {
    actions_.leaveFavouritesView();
    // One refresh with every control reset gives the state that resetting them one by one
    // would end in.
    criteria_.complexity = 0;
    criteria_.energy = 0;
    criteria_.danceType = 0;
    criteria_.style = -1;
    criteria_.country = SelectionCriteria::allCountries();
    allCountriesChecked_ = true;
    criteria_.choreographer = SelectionCriteria::allChoreographers();
    criteria_.playedWithinWeeks.clear();
    criteria_.notPlayedWithinWeeks.clear();
    criteria_.taughtWithinWeeks.clear();
    criteria_.notTaughtWithinWeeks.clear();
    criteria_.preferredOnly = false;
    // The sliders go back to their limits only while the range is in use; otherwise their values
    // stay.
    if (criteria_.useYearRange) {
        criteria_.yearFrom = yearSliderMinimum();
        criteria_.yearTo = yearSliderMaximum();
    }
    Q_EMIT criteriaChanged();
    RefreshSelector();
    setSearchText(QString());
    Q_EMIT searchFocusRequested(true);
}

void SelectorModel::superClear() {
    // Also clears the repertoire boxes, the year range and substring search. Because useYearRange
    // is already false here, clearMajorSelections skips its own slider reset, and the limits set
    // just below are the ones that remain.
    criteria_.repertoireMask = 0;
    criteria_.useYearRange = false;
    criteria_.yearFrom = yearSliderMinimum();
    criteria_.yearTo = yearSliderMaximum();
    substrings_ = false;
    clearMajorSelections();
}
