#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

struct DanceRecord;
struct EditorContext;

// The field editors of the dance editor and the showing of a dance in them. Every rule writes
// its value into the record at EditedIndex and into AddTemplate, so that edits take effect at
// once and the adding modes build new dances from what the editors hold.
class DanceFieldEditors {
public:
    static inline const QString regionWarning = QStringLiteral(
        "Warning!  You should select a country, not a region.  If you leave this selection, this "
        "dance will only show up in country searches where the entire region is selected.  It "
        "may not show up at all if you change the region definition on the hierarchy form");

    explicit DanceFieldEditors(EditorContext& context) : c_(context) {}

    // ---- Showing a dance ------------------------------------------------------------------
    // By EditedIndex: when the window opens, when stepping, after an undo.
    void ShowDance();
    // EditedIndex becomes the dance named by the name box (after a removal); no measuring.
    void ShowDanceByName();
    // Shows the record at index without moving EditedIndex, measuring or taking a snapshot
    // (a file chosen for adding that is already in the database).
    void ShowDanceWithoutSnapshot(int index);
    // "&Undo current edits to this dance".
    void UndoEdits();

    // ---- The editors' rules ---------------------------------------------------------------
    // Any change of the name box's text, typed or set by the program.
    void nameChanged(const QString& text);
    void nameKeyReleased();
    void setNameBoxFocused(bool focused);
    // One of the three date boxes: 0 month, 1 day, 2 year.
    void dateBoxChanged(int box, const QString& text);
    void today();
    // Fills the three date boxes; they write the date back unless skipping.
    void showDate(const QDate& date, bool skip);
    void speedChanged(const QString& text);
    void volumeChanged(const QString& text);
    void countryTyped(const QString& text);
    void countryChosen(const QString& entry);
    void countryLeft();
    void choreographerTyped(const QString& text);
    void choreographerChosen(const QString& entry);
    void choreographerLeft();
    void yearChanged(const QString& text);
    void chooseComplexity(int value);
    void chooseEnergy(int value);
    void chooseType(int value);
    void chooseStyle(int value);
    void choosePreferred(int value);
    void repertoireClicked(int box, bool ticked);
    void commentChanged(const QString& text);

    // Adds a name to a sorted editor list unless an entry equals it without regard to case.
    void addToList(QStringList& list, const QString& name) const;

    // Opens a file in the player and reads its length (the player must be idle). The dance the
    // player held before is put back at its place unless the caller measures more files first
    // and calls giveBackPlayer() itself.
    double measure(const QString& path, bool giveBack = true);
    void giveBackPlayer();

private:
    void show(const DanceRecord& dance, bool measureIfUnknown);
    void writeLastTaught(const QDate& date);

    EditorContext& c_;
    bool playerBorrowed_ = false;
};
