#pragma once

#include "core/dancerecord.h"
#include "core/settings.h"
#include "selector/foldednamecache.h"
#include "selector/searchboxrules.h"
#include "selector/selectioncriteria.h"
#include "selector/selectorrows.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class Clock;
class DanceDatabase;
class NoticeBoard;
class SelectorActions;

// The Selector: the criteria, the search box and the list of dances that pass them, with the
// scroll position of the 23 rows that show it. Widgets render this model and forward input to
// it; every rule of the criteria, the search syntax and the quick jump lives here.
class SelectorModel : public QObject {
    Q_OBJECT
public:
    enum class WeekBox { PlayedWithin, NotPlayedWithin, TaughtWithin, NotTaughtWithin };
    // What the search box does with a key press after the model has seen it.
    enum class KeyOutcome { PassOn, Swallow, TypeBackspace };

    SelectorModel(DanceDatabase& database, Settings& settings, Clock& clock,
                  SelectorActions& actions, NoticeBoard& notice, QObject* parent = nullptr);
    ~SelectorModel() override;

    // ---- The list -------------------------------------------------------------------------
    void RefreshSelector();
    void SearchSelector(const QString& find, SearchMode mode, const QString& head = QString());
    // A list chosen elsewhere (a Programmer's favourites), in its own order: only these dances
    // are in the selection, so a search narrows them.
    void showChosenList(const std::vector<int>& databaseIndexes);
    int foundCount() const { return int(entries_.size()); }
    int databaseIndexOf(int entry) const { return entries_[std::size_t(entry)]; }
    const DanceRecord& entryRecord(int entry) const;
    QStringList selectorNames() const;
    // Folds every name of a freshly loaded database at once.
    void databaseLoaded();

    // ---- The rows -------------------------------------------------------------------------
    bool scrollBarShown() const { return SelectorScroll::barShown(foundCount()); }
    int scrollPosition() const { return scrollPosition_; }
    int scrollMaximum() const { return SelectorScroll::maximum(foundCount()); }
    // Moving the scroll bar: the rows follow and the search box takes the focus.
    void setScrollPosition(int position);
    void ShowSelectorFromTop();
    SelectorRow row(int row) const;
    std::array<SelectorRow, kSelectorRowCount> rows() const;
    RowStyle rowStyle() const;
    // The menu entry "Duplicate Warning": strike-through for dances played in this run.
    bool duplicateWarning() const;
    void setDuplicateWarning(bool on);
    // The Setup screen changed the path tooltip setting or the colours.
    void SelectorTooltips();

    // The action of a left press on a row's box: into the playlist being edited, or onto the
    // Program queue. Blank rows do nothing.
    void queueRow(int row);

    // ---- Quick jump -----------------------------------------------------------------------
    void JumpToName(const QString& typed);
    QString LastJumpText() const { return lastJumpText_; }

    // ---- The search box -------------------------------------------------------------------
    QString searchText() const { return searchText_; }
    // The box's text changed, by typing or otherwise; runs the search syntax.
    void setSearchText(const QString& text);
    // Every key press and every mouse movement over the box: the display's idle time starts
    // again.
    void searchBoxActivity();
    // A character key (text) or Backspace/Enter/Escape, with or without selected text.
    KeyOutcome searchKeyPressed(const QString& keyText, bool backspace, bool enter, bool escape,
                                bool hasSelection);
    // Every command ends by giving the keyboard back to the search box.
    void requestSearchFocus(bool selectAll = false) { Q_EMIT searchFocusRequested(selectAll); }
    bool headAndTailInEffect() const { return headAndTail_; }
    bool searchSubstrings() const { return substrings_; }
    void setSearchSubstrings(bool on);

    // ---- Criteria controls ----------------------------------------------------------------
    const SelectionCriteria& criteria() const { return criteria_; }
    void setComplexity(int value);
    void setDanceType(int value);
    void setEnergy(int value);
    void setStyle(int value);
    void setWeekBox(WeekBox box, const QString& text);
    void setPreferredOnly(bool on);
    void setRepertoireBox(int box, bool checked);
    // The captions of the repertoire boxes; an empty caption hides its box.
    EightTexts repertoireCaptions() const;
    EightTexts typeCaptions() const;
    EightTexts styleCaptions() const;
    // The open database's type colours, red + 256 * green + 65536 * blue.
    std::array<std::uint32_t, 8> typeColours() const;

    // The year sliders run over the open database's range; their labels hold their values.
    int yearSliderMinimum() const;
    int yearSliderMaximum() const;
    void setUseYearRange(bool on);
    void setYearFrom(int year);
    void setYearTo(int year);

    // Country: "  ALL", the regions and the countries of the database.
    QStringList countryItems() const;
    QString countryText() const { return criteria_.country; }
    bool allCountriesChecked() const { return allCountriesChecked_; }
    void chooseCountry(const QString& entry);
    void editCountryText(const QString& text);
    void chooseAllCountries();
    // A letter key in the country list chooses the next entry of that letter, or the first
    // entry at or after it.
    void countryLetterKey(QChar letter);

    QStringList choreographerItems() const;
    QString choreographerText() const { return criteria_.choreographer; }
    void chooseChoreographer(const QString& entry);
    void editChoreographerText(const QString& text);
    void choreographerLetterKey(QChar letter);

    // Start-up values kept in the settings: the remembered repertoire boxes and the substring
    // search box.
    void restoreFromSettings();
    // The database was opened (or changed): year range from its settings, lists from its dances.
    void databaseOpened();

    // "Clr Selections" / "Clear Major Selections" and "Super Clear".
    void clearMajorSelections();
    void superClear();

Q_SIGNALS:
    void listChanged();     // the list was rebuilt: found count and rows
    void rowsChanged();     // scrolled or restyled: rows only
    void criteriaChanged(); // a control's value changed by the model itself
    void searchTextChanged(const QString& text);
    // The box takes the focus; with selectAll its whole text is selected, otherwise the caret
    // goes to the end with nothing selected.
    void searchFocusRequested(bool selectAll);

private:
    struct LetterJumpState {
        int current = -1;
        int firstOfLetter = -1;
        QString lastChosen;
    };

    // Rebuilds the list from the criteria; false when the favourites view showed instead.
    bool refreshList();
    void runSearchRules();
    void searchEnterPressed();
    void normalViewEnter(const QString& text);
    void setSearchTextSilently(const QString& text);
    void setScrollPositionQuietly(int position);
    void applyLetterJump(const QStringList& items, LetterJumpState& state, QChar letter,
                         bool country);
    DatabaseIndex openDatabase() const { return settings_.openDatabase; }

    DanceDatabase& database_;
    Settings& settings_;
    Clock& clock_;
    SelectorActions& actions_;
    NoticeBoard& notice_;

    SelectionCriteria criteria_;
    bool allCountriesChecked_ = true;
    LetterJumpState countryJump_;
    LetterJumpState choreographerJump_;
    bool substrings_ = false;

    std::vector<int> entries_; // database indexes of the dances shown, in database order
    int scrollPosition_ = -1;
    FoldedNameCache folded_;

    QString searchText_;
    std::optional<QChar> pendingCharacter_;
    bool headAndTail_ = false;
    QString lastEnterNewer_;
    QString lastEnterOlder_;
    QString lastJumpText_ = QStringLiteral("a");
};
