/*
 * Backs the Tab Editor window: it lists the .txt files of the tabs folder, loads one into eight
 * editable rows of position text and label, and writes the rows back through TabStopFile. openFile
 * must run first, because until then fileName_ is empty and save can only report the error. Edits
 * set changed_, a successful save clears it, and each change to the rows, the caption or the mark
 * emits contentChanged so the window can redraw.
 */
#include "selector/tabeditormodel.h"

#include "core/fileinfolder.h"
#include "core/leadingnumber.h"
#include "core/prompter.h"
#include "core/recordline.h"
#include "selector/criteriamatcher.h"
#include "selector/tabstopfile.h"

#include <QDir>

const QString TabEditorModel::windowTitle = QStringLiteral("Tab Editor");
const QString TabEditorModel::fileErrorMessage = QStringLiteral("File error");
const QString TabEditorModel::saveChangesQuestion =
    QStringLiteral("Do you wish to save your changes?");

TabEditorModel::TabEditorModel(QString programFolder, Prompter& prompter, QObject* parent)
    : QObject(parent), programFolder_(std::move(programFolder)), prompter_(prompter),
      caption_(windowTitle) {}

QString TabEditorModel::tabsFolder() const {
    return TabStopFile::folder(programFolder_);
}

QStringList TabEditorModel::files() const {
    return QDir(tabsFolder()).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
}

void TabEditorModel::openFile(const QString& fileName) {
    // The rows are cleared before reading, so a missing or shorter file keeps nothing from the
    // file shown before.
    rows_.fill(Row{});
    caption_ = fileName;
    fileName_ = fileName;
    const std::optional<QString> path = FileInFolder::path(tabsFolder(), fileName);
    if (path) {
        // What reads before a damaged line is shown; the rest is left out.
        const QList<TabStop> stops = TabStopFile::read(*path).stops;
        // read gives at most eight stops and kRows is eight; the second test still keeps the index
        // inside rows_.
        for (int i = 0; i < stops.size() && i < kRows; ++i)
            rows_[std::size_t(i)] = {RecordLineWriter::formatNumber(stops[i].position),
                                     stops[i].label};
    }
    changed_ = false;
    Q_EMIT contentChanged();
}

void TabEditorModel::markChanged() {
    changed_ = true;
    Q_EMIT contentChanged();
}

void TabEditorModel::setPosition(int row, const QString& text) {
    // An out-of-range row is ignored, and text equal to what the row already holds does not set
    // the changed mark.
    if (row < 0 || row >= kRows || rows_[std::size_t(row)].position == text)
        return;
    rows_[std::size_t(row)].position = text;
    markChanged();
}

void TabEditorModel::setLabel(int row, const QString& text) {
    if (row < 0 || row >= kRows || rows_[std::size_t(row)].label == text)
        return;
    rows_[std::size_t(row)].label = text;
    markChanged();
}

bool TabEditorModel::save() {
    // Before a file is chosen the caption names no file: there is nothing to write to.
    const std::optional<QString> path =
        fileChosen() ? FileInFolder::path(tabsFolder(), fileName_) : std::nullopt;
    QList<TabStop> stops;
    // A row whose position text gives 0 from leadingNumber, such as an empty row, is left out,
    // since 0 stands for no tab.
    for (const Row& r : rows_) {
        const double position = leadingNumber(r.position);
        if (position != 0)
            stops.append({position, r.label});
    }
    // When no row has a position, write deletes the file instead of writing an empty one.
    if (!path || !TabStopFile::write(*path, stops)) {
        prompter_.inform(fileErrorMessage);
        return false;
    }
    changed_ = false;
    Q_EMIT contentChanged();
    return true;
}

bool TabEditorModel::saveAndExit() {
    // The window may close only when the save succeeded; on failure the user has already been told
    // and the changes stay marked.
    return save();
}

bool TabEditorModel::closeRequested() {
    if (!changed_)
        return true;
    // Yes keeps the window open, so that the changes can be saved.
    return !prompter_.askYesNo(saveChangesQuestion);
}
