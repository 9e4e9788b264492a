// The editor's import mode: music files dropped on the main window become new dances with the
// values of the editors, and go to the list they were dropped on.

#include "maintenance/danceeditormodel.h"

#include "core/dancedatabase.h"
#include "core/prompter.h"
#include "maintenance/danceeditorhost.h"
#include "maintenance/dancefieldeditors.h"
#include "maintenance/editorcontext.h"
#include "maintenance/folderaddrun.h"
#include "selector/selectormodel.h"

namespace {

const QString kImportHint = QStringLiteral(
    "Add NEW dances dragged in.\n\n- Dances are assigned the values of the selectors below. "
    "Update the data for each dance later by right clicking on the individual dances in the "
    "Selector panel.\n\n- Hints, Caveats, Next Steps, What's skipped: Press ?.");
// Dropped dances get a country nobody dances, so that they are easy to find and sort out.
const QString kImportCountry = QStringLiteral("Mars");

} // namespace

// A drop is refused while a folder run is going or when it holds no paths, and nothing changes
// then. An editor that is already open has to close first; if its closing procedure keeps it open,
// the drop is refused as well.
bool DanceEditorModel::openImport(const DroppedFiles& drop, DroppedFiles::Target target, int row) {
    if (state_.folderRunActive || drop.paths().isEmpty())
        return false;
    if (!context_->host.databaseSetUp()) {
        context_->prompter.inform(notSetUpMessage);
        return false;
    }
    if (state_.loaded && !closeRequested())
        return false;
    // The target and row are members outside state_, so they survive the reset below;
    // startImportRun reads them when the run begins.
    importTarget_ = target;
    importRow_ = row;
    state_ = DanceEditorState{};
    // count() + 2 is the index that marks a new dance rather than an existing one. load compares
    // against it and applies the folder defaults on seeing it.
    state_.EditedIndex = context_->database.count() + 2;
    state_.importPaths = drop.paths();
    state_.importNames = drop.names();
    // changedPath lets the first press of the add button go ahead; with it false, addFolderPressed
    // answers with the already-added notice instead.
    state_.changedPath = true;
    load(EditorMode::Import);
    // This runs after load, so the import values replace the ones applyFolderDefaults chose.
    setUpImportMode();
    state_.openingScrollPosition = context_->selector.scrollPosition();
    state_.recordedScrollPosition = state_.openingScrollPosition;
    Q_EMIT opened();
    Q_EMIT changed();
    Q_EMIT windowFocusRequested();
    return true;
}

void DanceEditorModel::setUpImportMode() {
    DanceEditorState& s = state_;
    s.hintShown = true;
    s.hintText = kImportHint;
    s.lastPlayedText.clear();
    s.durationText.clear();
    fields_->nameChanged(QString());
    // Clears all eight repertoire boxes.
    for (int box = 0; box < 8; ++box)
        fields_->repertoireClicked(box, false);
    fields_->chooseType(1);
    fields_->chooseComplexity(1);
    fields_->showDate(DanceRecord::neverDate(), false);
    fields_->choosePreferred(0);
    fields_->chooseEnergy(1);
    fields_->chooseStyle(0);
    fields_->commentChanged(QString());
    fields_->choreographerTyped(QStringLiteral(" "));
    // The country goes into the list only once, so a later drop finds it there and does not add it
    // again.
    if (!s.countryItems.contains(kImportCountry))
        fields_->addToList(s.countryItems, kImportCountry);
    fields_->countryTyped(kImportCountry);
}

void DanceEditorModel::startImportRun() {
    const DroppedFiles::Target target = importTarget_;
    const int row = importRow_;
    DanceEditorHost& host = context_->host;
    // target and row are copied into the callback, so each dance that is made goes to the list
    // chosen when the editor opened, even though afterFolderRun resets importTarget_. Dances
    // dropped on the Selector get no placement call.
    folderRun_->startFiles(state_.importPaths, [&host, target, row](const QString& name) {
        if (target != DroppedFiles::Target::Selector)
            host.placeImportedDance(target, row, name);
    });
}
