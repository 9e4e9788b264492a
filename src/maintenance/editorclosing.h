#pragma once

#include <QString>

class DanceFieldEditors;
class EditorListening;
class EditorNavigation;
struct EditorContext;

// Closing the dance editor: the questions of the closing button and the closing procedure,
// which sorts and saves the database (cancellable), brings the Selector back as it was and
// carries renames into the favorites files.
class EditorClosing {
public:
    static inline const QString blankNameMessage = QStringLiteral(
        "Dance Name is blank--can't save current dance. Undoing changes to this dance");
    static inline const QString noDancesAddedQuestion =
        QStringLiteral("No Dances Added\nDo you want to add any?");
    static inline const QString notYetAddedQuestion =
        QStringLiteral("Selected dance not yet added.\nDo you want a chance to add it?");

    EditorClosing(EditorContext& context, DanceFieldEditors& fields, EditorNavigation& navigation,
                  EditorListening& listening)
        : c_(context), fields_(fields), navigation_(navigation), listening_(listening) {}

    // The closing button ("&Save and Close Window" or "&Quit"). True when the window closed.
    bool closeButton();
    // The closing procedure, however the window closes. False when the close was cancelled and
    // the window stays open with the dance on show.
    bool closingProcedure();

private:
    bool addingQuestionsKeepOpen();
    void restoreSelectorScroll();
    void release();

    EditorContext& c_;
    DanceFieldEditors& fields_;
    EditorNavigation& navigation_;
    EditorListening& listening_;
};
