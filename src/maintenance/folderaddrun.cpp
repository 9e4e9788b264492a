/*
 * Adds new dances one step at a time, either from a folder tree or from a list of dropped files.
 * start and startFiles reset the shared state, save the database and index the existing records by
 * upper-cased file name. step then works on a stack of frames, one per folder being walked. In
 * each frame, every file is first checked against the records of the same name, and the new ones
 * wait in the frame's work list in collation order. Once all its files are checked, the work
 * becomes database records, and only then are its subfolders entered. Popping the depth-1 frame
 * calls finish, which sorts the database, refreshes the selector and shows the closing messages.
 */
#include "maintenance/folderaddrun.h"

#include "audio/bassplayer.h"
#include "core/clock.h"
#include "core/cp1252.h"
#include "core/musicpaths.h"
#include "core/prompter.h"
#include "maintenance/addingreport.h"
#include "maintenance/dancefieldeditors.h"
#include "maintenance/editorcontext.h"
#include "maintenance/editornavigation.h"
#include "maintenance/musicfolderlisting.h"
#include "maintenance/newdances.h"
#include "selector/selectormodel.h"

#include <QFileInfo>
#include <cmath>

namespace {
// Length given to a file when the player is busy and cannot measure it; measure also sets
// durationDefaulted so that finish can warn about it.
constexpr double kDefaultSeconds = 180.0;
// How close two lengths must be for the files to count as one recording.
constexpr double kSameRecordingSeconds = 0.000001;
// Tolerance for identical(); it is looser than kSameRecordingSeconds.
constexpr double kIdenticalSeconds = 0.0001;

// Upper-casing puts "Waltz.mp3" and "WALTZ.MP3" in one byFileName_ bucket, so the duplicate checks
// ignore case.
QString nameKey(const QString& fileName) {
    return fileName.toUpper();
}

// Whether the run can list a subfolder; a name the code page cannot hold could never be
// stored, so it counts as unreadable.
bool enterable(const QString& path) {
    // All five tests must pass: a directory that is readable and listable, with no '?' in its path
    // and every character encodable.
    const QFileInfo info(path);
    return info.isDir() && info.isReadable() && info.isExecutable() && !path.contains(u'?') &&
           Cp1252::canEncode(path);
}
} // namespace

QString FolderAddRun::notFoundMessage(int count, const QString& reportPath) {
    return QStringLiteral("There were  %1 attempts to import dances that contained unsupported "
                          "characters.\n\nPlease check the end of the file ")
               .arg(count) +
           reportPath +
           QStringLiteral(" for the list of problematic files.\n\nInstructions for corrections "
                          "are shown there.\n\nHit OK to continue");
}

// One report is made per FolderAddRun and used by every run it starts.
FolderAddRun::FolderAddRun(EditorContext& context, DanceFieldEditors& fields)
    : c_(context), fields_(fields), report_(std::make_unique<AddingReport>(
                                        context.programFolder, context.clock, context.prompter)) {}

FolderAddRun::~FolderAddRun() = default;

void FolderAddRun::start(const QString& folder, bool includeSubfolders) {
    includeSubfolders_ = includeSubfolders;
    droppedRun_ = false;
    // A folder run has no callback; only startFiles sets one.
    placed_ = nullptr;
    // reset must come before enter, because enter adds to filesFound and reset zeroes it.
    reset();
    // Depth 1 marks the root frame, and popping it ends the run.
    enter(folder, 1);
    c_.notify();
}

// The single frame keeps depth 1 and an empty folder. Since includeSubfolders_ is false, step
// never lists subfolders for it.
void FolderAddRun::startFiles(const QStringList& paths,
                              std::function<void(const QString&)> placed) {
    includeSubfolders_ = false;
    droppedRun_ = true;
    placed_ = std::move(placed);
    reset();
    Frame frame;
    frame.paths = paths;
    for (const QString& path : paths)
        frame.files << QFileInfo(path).fileName();
    c_.state.filesFound = int(paths.size());
    stack_.push_back(std::move(frame));
    c_.notify();
}

bool FolderAddRun::droppedFilesAdded() const {
    return droppedRun_ && c_.state.aDanceAdded;
}

void FolderAddRun::reset() {
    DanceEditorState& s = c_.state;
    stack_.clear();
    limitReached_ = false;
    focusClose_ = false;
    notFound_ = 0;
    identical_ = 0;
    visited_.clear();
    s.folderRunActive = true;
    s.filesExamined = 0;
    s.filesFound = 0;
    s.notice.busyPointer = true;
    // What the window held until now is kept on disk before the run changes the database.
    c_.database.SaveDatabase(false);

    byFileName_.clear();
    // The index is rebuilt from the current database, so each run sees records added by the runs
    // before it.
    for (int i = 0; i < c_.database.count(); ++i)
        index(i);
    takenNames_ = NewDances::takenNames(c_.database);
}

// Records made during the run are indexed too, so a copy of the same file in a later folder meets
// the earlier one in examine.
void FolderAddRun::index(int recordIndex) {
    byFileName_[nameKey(c_.database[recordIndex].fileName)].append(recordIndex);
}

void FolderAddRun::enter(const QString& folder, int depth) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // The canonical path is empty for a folder that does not exist, and such a folder is not
    // recorded as visited.
    if (!canonical.isEmpty())
        visited_.insert(canonical);
    Frame frame;
    frame.folder = folder;
    frame.depth = depth;
    frame.files = MusicFolderListing::musicFiles(folder);
    c_.state.filesFound += int(frame.files.size());
    stack_.push_back(std::move(frame));
}

// Each call does one unit of work on the top frame, in this order: its files one by one, then its
// work appended once, then its subfolders one at a time.
bool FolderAddRun::step() {
    if (stack_.empty())
        return false;
    Frame& frame = stack_.back();
    if (frame.nextFile < frame.files.size()) {
        examine(frame, frame.nextFile++);
        ++c_.state.filesExamined;
        return true;
    }
    if (!frame.filesAppended) {
        frame.filesAppended = true;
        appendWork(frame);
        return true;
    }
    // Once the record limit is hit, no further subfolders are listed, so each remaining frame just
    // pops.
    if (includeSubfolders_ && !limitReached_) {
        if (frame.nextSubfolder < 0) {
            frame.subfolders = MusicFolderListing::subfolders(frame.folder);
            frame.nextSubfolder = 0;
        }
        if (frame.nextSubfolder < frame.subfolders.size()) {
            nextSubfolder(frame);
            // The return must come straight away: nextSubfolder may push a frame, and frame then
            // no longer refers to valid storage.
            return true;
        }
    }
    // The depth is copied first, because pop_back destroys the frame.
    const int depth = frame.depth;
    stack_.pop_back();
    if (depth == 1) {
        finish();
        return false;
    }
    // After a deeper frame is popped, the parent resumes its subfolder loop on the next step.
    return true;
}

double FolderAddRun::measure(const QString& path) {
    if (c_.playerBusy()) {
        c_.state.durationDefaulted = true;
        return kDefaultSeconds;
    }
    return fields_.measure(path, false);
}

// A record counts as already added with the current template when its length is within 0.0001 s
// and every field matches the AddTemplate. Choreographer and country are compared with the
// template values trimmed, speed must be 1.0, and volume must be the added volume.
bool FolderAddRun::identical(const DanceRecord& r, double seconds) const {
    const DanceRecord& t = c_.state.AddTemplate;
    return std::abs(r.durationSeconds - seconds) < kIdenticalSeconds &&
           r.lastTaught == t.lastTaught && r.speedFactor == 1.0 &&
           r.volumeAdjust == NewDances::kAddedVolume &&
           r.choreographer == t.choreographer.trimmed() && r.comment == t.comment &&
           r.complexity == t.complexity && r.country == t.country.trimmed() &&
           r.energy == t.energy && r.repertoireFlags == t.repertoireFlags &&
           r.preferred == t.preferred && r.style == t.style && r.danceType == t.danceType &&
           r.yearReleased == t.yearReleased;
}

// Each record with the same name is checked in turn. At the same path, a record identical to the
// template is counted and the file skipped; otherwise the file is skipped unless
// retainExactDuplicates is set. At any path, a length within 0.000001 s skips the file as the same
// recording, again unless retained. For example, a record "Tango.mp3" at 200.5 s in folder A and
// "TANGO.MP3" at 200.5 s in folder B: B is skipped, or added when retaining.
void FolderAddRun::examine(Frame& frame, int file) {
    const QString& fileName = frame.files[file];
    const QString path =
        frame.paths.isEmpty() ? MusicPaths::join(frame.folder, fileName) : frame.paths[file];
    const double seconds = measure(path);
    const bool retain = c_.state.retainExactDuplicates;
    // Only records of the same file name can decide; they are taken in database order.
    for (const int i : byFileName_.value(nameKey(fileName))) {
        DanceRecord& r = c_.database[i];
        const QString recordPath = MusicPaths::join(r.folder, r.fileName);
        if (MusicPaths::samePath(recordPath, path)) {
            if (identical(r, seconds)) {
                ++identical_;
                return;
            }
            if (!retain)
                return;
        }
        // A record without a length is measured while the player is free, so the length comparison
        // below has a value to work with; only a positive result is stored.
        if (r.durationSeconds == 0 && !c_.playerBusy()) {
            const double own = fields_.measure(recordPath, false);
            if (own > 0)
                r.durationSeconds = own;
        }
        if (std::abs(seconds - r.durationSeconds) < kSameRecordingSeconds && !retain)
            return;
    }
    if (MusicPaths::FileIsThere(path)) {
        // Dropped files may come from several folders; each dance keeps its own.
        insertWork(frame,
                   {fileName, frame.paths.isEmpty() ? frame.folder : QFileInfo(path).absolutePath(),
                    seconds});
        return;
    }
    // A file that is gone is counted, and the report's header is written before the first missing
    // entry only.
    fields_.nameChanged(QString());
    ++notFound_;
    if (notFound_ == 1)
        report_->missingFilesHeader();
    report_->missingFile(path);
}

// The list is kept sorted by walking back from the end. The comparison is strict, so equal names
// keep the order they arrived in. With work [a, c] and b arriving: at=2, b<c gives at=1, b<a
// fails, so b goes in at 1.
void FolderAddRun::insertWork(Frame& frame, NewFile file) {
    const DatabaseCollation& collation = c_.database.collation();
    qsizetype at = frame.work.size();
    while (at > 0 && collation.lessThan(file.fileName, frame.work[at - 1].fileName))
        --at;
    frame.work.insert(at, std::move(file));
}

void FolderAddRun::appendWork(Frame& frame) {
    DanceEditorState& s = c_.state;
    const QDate today = c_.clock.today();
    for (const NewFile& file : frame.work) {
        const QString& fileName = file.fileName;
        // The limit is checked before each record. On reaching it, every frame above the root is
        // erased, so the next steps pop the root and finish.
        if (c_.database.count() >= DanceDatabase::kMaxRecords) {
            // A database past its limit could not be loaded again; the run stops here.
            limitReached_ = true;
            c_.smallMsgBoxOff();
            c_.prompter.inform(overLimitMessage);
            stack_.erase(stack_.begin() + 1, stack_.end());
            return;
        }
        int tag = 0;
        const QString wanted = MusicPaths::displayNameFromFileName(fileName);
        const std::optional<QString> name = NewDances::uniqueName(wanted, takenNames_, &tag);
        // When no free tag is left, the file is reported and skipped while the rest of the work
        // goes on.
        if (!name) {
            c_.smallMsgBoxOff();
            c_.prompter.inform(EditorNavigation::tooManyTagsMessage(
                tag, DanceDatabase::SplitDuplicateTag(wanted).base,
                QStringLiteral("We will not be adding another.")));
            continue;
        }
        // A file the player could not measure is stored without a length, so that showing it
        // in the editor measures it again.
        const double seconds = std::max(0.0, file.seconds);
        fields_.nameChanged(*name);
        DanceRecord record =
            NewDances::makeNewDance(s.AddTemplate, fileName, file.folder, seconds, today);
        record.displayName = *name;
        c_.database.records().push_back(std::move(record));
        // The name is reserved and the record indexed right away, so later files in this run get
        // other names and see this record as a duplicate.
        takenNames_.insert(*name);
        index(c_.database.count() - 1);
        ++s.dancesAdded;
        s.aDanceAdded = true;
        if (placed_)
            placed_(*name);
    }
}

void FolderAddRun::nextSubfolder(Frame& frame) {
    // The index advances before any return, so a refused or already visited subfolder is passed
    // over next time.
    const QString path = frame.subfolders[frame.nextSubfolder++];
    const int depth = frame.depth + 1;
    if (!enterable(path)) {
        c_.smallMsgBoxOff();
        c_.prompter.inform(invalidSubfolderMessage);
        report_->unreadableSubfolder(path);
        return;
    }
    // A folder reached again through a link is not walked a second time.
    if (visited_.contains(QFileInfo(path).canonicalFilePath()))
        return;
    enter(path, depth); // invalidates frame
}

void FolderAddRun::finish() {
    DanceEditorState& s = c_.state;
    fields_.giveBackPlayer();
    placed_ = nullptr;
    // With nothing added, any identical record found means the dances were already added;
    // otherwise nothing new was found.
    if (!s.aDanceAdded) {
        c_.smallMsgBoxOff();
        if (droppedRun_)
            c_.prompter.inform(identical_ == 0 ? droppedNothingNewMessage
                                               : droppedAlreadyAddedMessage);
        else
            c_.prompter.inform(identical_ == 0 ? nothingNewMessage : alreadyAddedMessage);
    }
    // The notice stays up while the database is sorted and the selector refreshed.
    c_.smallMsgBoxOn(sortingNotice, false);
    c_.database.SortDatabase();
    c_.selector.RefreshSelector();
    if (notFound_ > 0) {
        c_.smallMsgBoxOff();
        c_.prompter.inform(notFoundMessage(notFound_, report_->path()));
    }
    s.notice.busyPointer = false;
    s.folderRunActive = false;
    c_.smallMsgBoxOff();
    // Only the plain success message asks for the close button to take the focus.
    if (s.durationDefaulted && s.aDanceAdded) {
        c_.prompter.inform(droppedRun_ ? droppedAddedWithDefaultsMessage
                                       : addedWithDefaultsMessage);
    } else if (s.aDanceAdded) {
        c_.prompter.inform(addedMessage);
        focusClose_ = true;
    }
    c_.database.setDancesBeingAdded(s.dancesAdded);
    // The slot for the next file lies beyond the dances just added.
    s.EditedIndex = c_.database.count() + 2;
    c_.notify();
}
