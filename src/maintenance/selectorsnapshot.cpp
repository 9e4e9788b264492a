/*
 * Copies the Selector's search and filter controls into SavedSelectorSettings and writes them
 * back. take reads most values from the criteria, but reads the search substrings, search text and
 * all-countries check from the model itself. restore goes through the model's setters, not the
 * criteria, so each control reacts as if the Programmer had set it.
 */
#include "maintenance/selectorsnapshot.h"

#include "selector/selectormodel.h"

namespace SelectorSnapshot {

SavedSelectorSettings take(const SelectorModel& selector) {
    const SelectionCriteria& c = selector.criteria();
    SavedSelectorSettings saved;
    saved.searchSubstrings = selector.searchSubstrings();
    saved.searchText = selector.searchText();
    saved.countryText = c.country;
    saved.allCountries = selector.allCountriesChecked();
    saved.complexity = c.complexity;
    saved.energy = c.energy;
    saved.danceType = c.danceType;
    saved.style = c.style;
    saved.playedWithinWeeks = c.playedWithinWeeks;
    saved.notPlayedWithinWeeks = c.notPlayedWithinWeeks;
    saved.taughtWithinWeeks = c.taughtWithinWeeks;
    saved.notTaughtWithinWeeks = c.notTaughtWithinWeeks;
    saved.useYearRange = c.useYearRange;
    saved.yearFrom = c.yearFrom;
    saved.choreographerText = c.choreographer;
    return saved;
}

void restore(SelectorModel& selector, const SavedSelectorSettings& saved) {
    using Box = SelectorModel::WeekBox;
    selector.setSearchSubstrings(saved.searchSubstrings);
    selector.setSearchText(saved.searchText);
    // The country text is edited before the all-countries choice. A checked box is therefore
    // applied after the text edit has run its rule. An unchecked one changes nothing and leaves
    // what the text edit set.
    selector.editCountryText(saved.countryText);
    if (saved.allCountries)
        selector.chooseAllCountries();
    selector.setComplexity(saved.complexity);
    selector.setEnergy(saved.energy);
    selector.setDanceType(saved.danceType);
    selector.setStyle(saved.style);
    // Each of the four week limits goes through its own box, so a box's rule may adjust or clear
    // what the others show.
    selector.setWeekBox(Box::PlayedWithin, saved.playedWithinWeeks);
    selector.setWeekBox(Box::NotPlayedWithin, saved.notPlayedWithinWeeks);
    selector.setWeekBox(Box::TaughtWithin, saved.taughtWithinWeeks);
    selector.setWeekBox(Box::NotTaughtWithin, saved.notTaughtWithinWeeks);
    selector.setUseYearRange(saved.useYearRange);
    // A value outside the slider's range puts the slider at its minimum.
    const int from = saved.yearFrom >= selector.yearSliderMinimum() ? saved.yearFrom
                                                                    : selector.yearSliderMinimum();
    selector.setYearFrom(from);
    selector.editChoreographerText(saved.choreographerText);
}

} // namespace SelectorSnapshot
