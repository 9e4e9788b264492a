#pragma once

#include "core/dancerecord.h"
#include "selector/selectioncriteria.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// The three ways the dance editor window is used.
enum class EditorMode {
    Update,    // "Update a dance": corrects the dance on show
    AddSingle, // "Add individual dances"
    AddFolder, // "Add all the new dances in selected directory"
    Import,    // "Import Multiple Selected": music files dropped from the file manager
};

// The window's caption, which names the mode.
inline QString editorCaption(EditorMode mode) {
    switch (mode) {
    case EditorMode::AddSingle:
        return QStringLiteral("Add individual dances");
    case EditorMode::AddFolder:
        return QStringLiteral("Add all the new dances in selected directory");
    case EditorMode::Import:
        return QStringLiteral("Import Multiple Selected");
    case EditorMode::Update:
        break;
    }
    return QStringLiteral("Update a dance");
}

// The Selector's controls as they stood when the editor loaded; put back when it closes.
struct SavedSelectorSettings {
    bool searchSubstrings = false;
    QString searchText;
    QString countryText;
    bool allCountries = true;
    int complexity = 0;
    int energy = 0;
    int danceType = 0;
    int style = -1;
    QString playedWithinWeeks;
    QString notPlayedWithinWeeks;
    QString taughtWithinWeeks;
    QString notTaughtWithinWeeks;
    bool useYearRange = false;
    int yearFrom = 0;
    QString choreographerText;
};

// The editor's own "Notice" frame; sizes in twips.
struct EditorNotice {
    QString text;
    bool visible = false;
    bool okVisible = true;
    bool busyPointer = false;
    int labelWidth = 4635;
    int labelHeight = 1785;
    int frameWidth = 5000;
    int frameHeight = 2385;
    int rememberedLabelWidth = 0;
    int rememberedLabelHeight = 0;
    int rememberedFrameWidth = 0;
    int rememberedFrameHeight = 0;
};

// Everything the editor window holds while it is loaded: the dance on show and how it got
// there, and the state of every control that the rules read or write. A fresh load starts from
// a default-constructed state.
struct DanceEditorState {
    bool loaded = false;
    EditorMode mode = EditorMode::Update;

    // ---- The dance on show ----------------------------------------------------------------
    int EditedIndex = -1; // count + 2 in the adding modes: the prepared slot, no dance
    DanceRecord UndoSnapshot;
    DanceRecord AddTemplate;
    DanceRecord preparedSlot; // the record at EditedIndex while it names no dance
    QStringList NavigationList;
    int navigationCountAtOpening = 0;
    int SelectionPosition = 0;
    int openingScrollPosition = 0;
    int recordedScrollPosition = 0;
    QString shownName;
    QString lastTypedName;
    QString listenedName;
    QString lastAddedPath;
    bool nameBoxFocused = false;
    bool nameSetByProgram = false;
    std::uint8_t repertoireByte = 0;
    QStringList regions;
    bool noDanceFlag = false;
    bool blankNameFlag = false;
    SavedSelectorSettings savedSelector;

    // ---- Field editors --------------------------------------------------------------------
    QString nameText;
    QString lastPlayedText;
    QString monthText;
    QString dayText;
    QString dateYearText;
    bool dateSkip = false; // the month box's "skip" mark: the date boxes do not write back
    QString speedText = QStringLiteral("0");
    QString volumeText = QStringLiteral("-1000");
    QString durationText;
    QString countryText = QStringLiteral("Country");
    QString choreographerText;
    QString yearText;
    QString commentText;
    int complexityOption = 0; // 0 none chosen, 1..3
    int energyOption = 0;     // 0 none chosen, 1..5
    int typeOption = 0;       // 0 none chosen, 1..8
    int styleOption = -1;     // -1 none chosen, 0 "None", 1..8
    int preferredOption = -1; // -1 none chosen, 0 "No Don't Bold", 1 "Yes Make Bold"
    std::array<bool, 8> repertoireBoxes{};
    QStringList countryItems;
    QStringList choreographerItems;
    QStringList yearItems;
    bool editorsEnabled = true;

    // ---- File panel -----------------------------------------------------------------------
    QString folderPath;
    QString fileChoice; // the file list's chosen name; empty when none
    QStringList recentEntries;
    QString recentChoice;
    bool recentOutOfDate = true;
    bool showRecent = false;
    bool showWide = false;

    // ---- Listening ------------------------------------------------------------------------
    bool listening = false; // "Sto&p" shows in place of "&Listen"

    // ---- Adding ---------------------------------------------------------------------------
    QString instructionText;
    bool instructionDone = false; // red on yellow
    bool hintShown = false;
    QString hintText;
    bool hintSubfolderStyle = false; // yellow, 11 pt
    bool includeSubfolders = false;
    bool retainExactDuplicates = false;
    bool changedPath = false;
    bool aDanceAdded = false;
    int dancesAdded = 0;
    bool durationDefaulted = false;
    bool duplicateFlag = false;
    QString duplicateName;
    bool prepared = false;         // a chosen file waits in the prepared slot
    bool preparedMeasured = false; // its duration came from the player
    bool backupQuestionAsked = false;
    bool folderRunActive = false;
    int filesExamined = 0;
    int filesFound = 0;
    // Import mode: the dropped music files (full paths, in the order of the drop) and their
    // names, which the window shows in place of its file list.
    QStringList importPaths;
    QStringList importNames;

    EditorNotice notice;
};
