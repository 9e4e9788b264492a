// What the dance editor's window shows: captions, colours and tooltips that follow its mode and
// the open database.

#include "maintenance/danceeditormodel.h"

#include "maintenance/editorcontext.h"
#include "selector/selectormodel.h"

namespace {

// Packs the channels as red + 256 * green + 65536 * blue, the form the window expects; for example
// rgb(255, 192, 192) gives 0xC0C0FF.
constexpr quint32 rgb(int red, int green, int blue) {
    return quint32(red) | quint32(green) << 8 | quint32(blue) << 16;
}

} // namespace

// Only Update mode names saving on its closing button; both adding modes and Import show "&Quit".
QString DanceEditorModel::closeButtonCaption() const {
    return state_.mode == EditorMode::Update ? QStringLiteral("&Save and Close Window")
                                             : QStringLiteral("&Quit");
}

QString DanceEditorModel::addFolderButtonCaption() const {
    // Import has a caption of its own whatever the subfolder tick; otherwise includeSubfolders
    // picks between the two folder captions.
    if (state_.mode == EditorMode::Import)
        return QStringLiteral("&Add All Imported Dances");
    return state_.includeSubfolders
               ? QStringLiteral("&Add all new dances starting in selected directory")
               : QStringLiteral("&Add NEW dances contained in selected directory.");
}

QString DanceEditorModel::listenButtonCaption() const {
    return state_.listening ? QStringLiteral("Sto&p") : QStringLiteral("&Listen");
}

quint32 DanceEditorModel::backgroundColour() const {
    // Single adding is green, folder adding and Import share cyan, and Update falls out of the
    // switch to the pink default.
    switch (state_.mode) {
    case EditorMode::AddSingle:
        return rgb(128, 255, 128);
    case EditorMode::AddFolder:
    case EditorMode::Import:
        return rgb(128, 255, 255);
    case EditorMode::Update:
        break;
    }
    return rgb(255, 192, 192);
}

// Reads through context_, so this needs the model's context to exist.
QString DanceEditorModel::fileNameToolTip() const {
    return context_->edited().fileName;
}

// These captions and colours come from the Selector, so the editor labels its type, style and
// repertoire choices the same way.
EightTexts DanceEditorModel::typeCaptions() const {
    return context_->selector.typeCaptions();
}

EightTexts DanceEditorModel::styleCaptions() const {
    return context_->selector.styleCaptions();
}

EightTexts DanceEditorModel::repertoireCaptions() const {
    return context_->selector.repertoireCaptions();
}

std::array<quint32, 8> DanceEditorModel::typeColours() const {
    return context_->selector.typeColours();
}

// The recent-files option follows the same condition as singleAddControlsShown.
bool DanceEditorModel::showRecentShown() const {
    return state_.mode == EditorMode::AddSingle;
}
