#pragma once

#include "core/settings.h"
#include "maintenance/danceeditorstate.h"
#include "maintenance/droppedfiles.h"
#include "selector/selectoractions.h"

#include <QObject>
#include <QString>
#include <memory>

class bassplayer;
class Clock;
class DanceDatabase;
class DanceEditorHost;
class DanceFieldEditors;
class EditorClosing;
class EditorListening;
class EditorNavigation;
class FolderAddRun;
class Prompter;
class SelectorModel;
class SingleDanceAdder;
class Timer;
struct EditorContext;

// The dance editor window as a model: the dance on show, the field editors with their rules,
// listening, stepping, removal and closing, and the two adding modes. The window renders the
// state and forwards every input here; it lives as long as the program, and each opening loads
// the window's state afresh.
class DanceEditorModel : public QObject {
    Q_OBJECT
public:
    // The keys the window handles before its controls.
    enum class Key {
        Enter,
        CtrlUp,
        CtrlDown,
        ShiftUp,
        ShiftDown,
        PageUp,
        PageDown,
        Right,
        Left,
        CtrlB
    };

    static inline const QString notSetUpMessage = QStringLiteral(
        "Cannot add dances until .ini file is set up.\n\nChoose Options/Setup Screen");
    static inline const QString helpText = QStringLiteral(
        "Files that match both existing path + filename will be skipped.  Files that match "
        "exactly [filename + precise duration] will also be skipped.  All other music files will "
        "be added. (Clicking 'Retain Exact Dups' will override those exclusions.)\n\nFile names "
        "that are duplicates of existing display names will have # and a number (eg #02) "
        "appended to the display name.\n\nSince every dance in the entire hierarchy will have "
        "the same categories for Type, Complexity, Country, etc., to change the data for "
        "individual dances, use the Update Dance screen (right click on any dance in Selector "
        "panel).\n\nHints:\n- To find all duplicates, search for *#0. You may want to fix the "
        "display names.\n- To find all new dances, temporarily assign a unique Style or unused "
        "Country on this screen, then search for the unique feature, and update the data.");

    DanceEditorModel(DanceDatabase& database, Settings& settings, SelectorModel& selector,
                     bassplayer& player, Prompter& prompter, Clock& clock, DanceEditorHost& host,
                     QString programFolder, QObject* parent = nullptr);
    ~DanceEditorModel() override;

    const DanceEditorState& state() const { return state_; }
    bool isOpen() const { return state_.loaded; }

    // ---- Opening and closing --------------------------------------------------------------
    // A click on a dance's name in the Selector. An editor already open is closed first;
    // false when that close was cancelled.
    bool openUpdate(const DanceEditorRequest& request);
    // "Add individual dances" (AddSingle) and "Add a group of dances" (AddFolder).
    bool openAdding(EditorMode mode);
    // Music files dropped on a list of the main window ("Import Multiple Selected"); the new
    // dances go to that list at the row dropped on once imported. The drop has passed its checks.
    bool openImport(const DroppedFiles& drop, DroppedFiles::Target target, int row);
    // The closing button. True when the window closed.
    bool closeButton();
    // The window's close box: the closing procedure alone. True when the window may close.
    bool closeRequested();

    // ---- What the window shows ------------------------------------------------------------
    QString caption() const { return editorCaption(state_.mode); }
    QString closeButtonCaption() const;
    QString addFolderButtonCaption() const;
    QString listenButtonCaption() const;
    // Background of the window and its labels: red + 256 * green + 65536 * blue.
    quint32 backgroundColour() const;
    // The name box, the change-filename button and the removal button show the file's name.
    QString fileNameToolTip() const;
    EightTexts typeCaptions() const;
    EightTexts styleCaptions() const;
    EightTexts repertoireCaptions() const;
    std::array<quint32, 8> typeColours() const;
    // Visibility of the controls that depend on the mode.
    bool updateControlsShown() const { return state_.mode == EditorMode::Update; }
    bool singleAddControlsShown() const { return state_.mode == EditorMode::AddSingle; }
    bool folderAddControlsShown() const { return state_.mode == EditorMode::AddFolder; }
    bool importControlsShown() const { return state_.mode == EditorMode::Import; }
    bool showRecentShown() const;
    bool subfoldersEnabled() const { return !state_.folderRunActive; }

    // ---- Field editors --------------------------------------------------------------------
    void nameChanged(const QString& text);
    void nameKeyReleased();
    void setNameBoxFocused(bool focused);
    void dateBoxChanged(int box, const QString& text); // 0 month, 1 day, 2 year
    void todayPressed();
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

    // ---- Buttons --------------------------------------------------------------------------
    void undoEdits();
    void removeDance();
    void stepDatabase(bool next);
    void stepSelection(bool next);
    void listen();
    void stop();
    bool addSelectedDance();
    void addFolderPressed();
    void includeSubfoldersToggled(bool ticked);
    void retainExactDuplicatesToggled(bool ticked);
    void noticeOk();
    // A notice of the main window's commands that belongs in front of the user while the editor
    // is open (the backup's confirmation); it goes by itself after 6 seconds.
    void showNotice(const QString& text);
    // The dance being edited: its record, or nothing in the adding modes.
    DanceRecord* editedDance();
    // The edited dance's music file was renamed or moved: the undo keeps the new place (the old
    // one holds no file any more) and the file panel shows the new folder.
    void musicFileMoved();

    // ---- File panel -----------------------------------------------------------------------
    // The folder list was pointed at a folder (by the Programmer or by the program).
    void folderChanged(const QString& path);
    // A click in the folder list: the adding modes' defaults apply again.
    void folderClicked();
    void fileChosen(const QString& fileName);
    void recentChosen(const QString& fileName);
    void showRecentToggled(bool ticked);
    void showWideToggled(bool ticked);
    void refreshPressed();

    // ---- Window ---------------------------------------------------------------------------
    // True when the key was one of the window's.
    bool keyPressed(Key key);
    void windowActivated();
    void windowDeactivated();
    // One step of a running folder run (a file examined, a folder's dances made); false once
    // the run has ended. The window's timer takes as many as fit in a slice.
    bool folderRunStep();
    // Runs a folder run to its end at once (tests, tools).
    void finishFolderRun();

Q_SIGNALS:
    void changed();
    void opened();
    void closed();
    void closeButtonFocusRequested();
    void windowFocusRequested();
    // The window re-reads its file and folder lists.
    void fileListsRefreshRequested();

private:
    void load(EditorMode mode);
    void setUpAddingMode();
    void setUpImportMode();
    void startImportRun();
    void applyFolderDefaults();
    void finishClose(bool closedNow);
    void rebuildRecentList();
    void folderRunTick();
    void afterFolderRun();

    DanceEditorState state_;
    std::unique_ptr<EditorContext> context_;
    std::unique_ptr<DanceFieldEditors> fields_;
    std::unique_ptr<EditorListening> listening_;
    std::unique_ptr<EditorNavigation> navigation_;
    std::unique_ptr<EditorClosing> closing_;
    std::unique_ptr<SingleDanceAdder> single_;
    std::unique_ptr<FolderAddRun> folderRun_;
    std::unique_ptr<Timer> folderTimer_;
    // Where the dances of the pending import go; kept from the drop until a run completes.
    DroppedFiles::Target importTarget_ = DroppedFiles::Target::Selector;
    int importRow_ = 0;
};
