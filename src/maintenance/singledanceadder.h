/*
 * Declares the adder that turns one chosen music file into a database dance, with the texts it
 * shows at each step and the three collaborators it works through. It owns nothing: the editor
 * context, field editors and listening object are held by reference and must outlive it. The
 * message builders are static so their texts can be built without an adder.
 */
#pragma once

#include <QString>

class DanceFieldEditors;
class EditorListening;
struct EditorContext;

// "Add individual dances": a file chosen in the file list is prepared in the editor's slot,
// the Programmer sets its attributes, and "&Add Selected Dance" puts it into the database at
// its alphabetical place.
class SingleDanceAdder {
public:
    // Set by chooseFile before any check, so it shows even when the choice then fails.
    static inline const QString preparedInstruction =
        QStringLiteral("Set the database properties for this dance and click the button below");
    // addSelectedDance looks for "DONE" and "select another dance" in this text to tell that the
    // last add is finished.
    static inline const QString doneInstruction = QStringLiteral(
        "DONE! Select another dance to add from file selector or click 'Quit' if you're done");
    // Asked only for a file of size 0; a no leaves the file unprepared.
    static inline const QString zeroLengthQuestion = QStringLiteral(
        "Selected file looks like it's 0-length.  Do you want to continue anyway?  Otherwise, "
        "select another file to add, or fix the music file");
    static inline const QString selectFileMessage =
        QStringLiteral("Please select a file to add in the file selection box");
    static inline const QString selectAnotherMessage =
        QStringLiteral("Please select ANOTHER file to add in the file selection box, or hit Quit");
    static inline const QString addAnotherMessage =
        QStringLiteral("To add another dance, select a different file in the file selection box");
    static inline const QString blankNameMessage = QStringLiteral("You've left dance name blank");
    static inline const QString alreadyAddedMessage = QStringLiteral(
        "You already added this dance.\nIf you want to change its parameters, please use Update "
        "Dance screen or to make a 'synonym', change its Display Name here and press Add Dance");
    static inline const QString blankCountryQuestion =
        QStringLiteral("Notice: Country is blank - won't be able to search this dance via "
                       "Country Menu.  Are you OK with that?");
    static inline const QString fillCountryMessage =
        QStringLiteral("OK, fill something in Country box or select dropdown");
    static inline const QString databaseFullMessage = QStringLiteral(
        "Error: Adding this dance will put us over the database limit.  Cannot proceed.  (On "
        "the project list to fix) ");
    static inline const QString sameNameMessage = QStringLiteral(
        "This dance, with this name, is already in database.  Select another dance or hit quit");
    static inline const QString addedMessage = QStringLiteral("Dance added");
    // Shown after an add whose length fell back to 180 seconds because the player was busy.
    static inline const QString defaultedNotice =
        QStringLiteral("Dance added. But can't set duration while a dance is playing.  Do "
                       "ReCheck db [Cntl-R] later");

    static QString missingFileMessage(const QString& folder, const QString& fileName);
    static QString permissionMessage(const QString& path);
    static QString duplicateNotice(const QString& fileName, const QString& displayName);

    SingleDanceAdder(EditorContext& context, DanceFieldEditors& fields, EditorListening& listening)
        : c_(context), fields_(fields), listening_(listening) {}

    // A file was chosen in the file list (or the recent list).
    void chooseFile();
    // "&Add Selected Dance". True when a dance was added.
    bool addSelectedDance();

private:
    // Returns true after it has told the Programmer about a missing file.
    bool reportMissing(const QString& path, const QString& fileName);
    int recordOfPath(const QString& path) const;
    void fillPrepared(const QString& fileName);
    // Writes measured as true only when a length above zero was read.
    double measureFor(double fallback, bool& measured);

    // The shared editor state, database, clock, prompter and player status all come through this
    // context.
    EditorContext& c_;
    DanceFieldEditors& fields_;
    EditorListening& listening_;
};
