/*
 * Builds the dance editor window and renders the editor model into it. The constructor lays out
 * the labels, a fields area, the file panel or a dropped-files list, and the button rows, and
 * wires each control to a model slot. The model's changed signal goes through scheduleSync, which
 * merges a burst of changes into one sync per pass of the event loop. sync reads the model's state
 * to set text, visibility, enablement, colours and the notice. opened rebuilds the fields,
 * installs an application-wide key filter, fits the window to the screen and shows it; the closed
 * handler removes the filter and hides the window.
 */
#include "ui/editor/danceeditorwindow.h"

#include "maintenance/danceeditormodel.h"
#include "ui/editor/adddanceshelpwindow.h"
#include "ui/editor/danceeditorfields.h"
#include "ui/editor/danceeditorfilepanel.h"
#include "ui/editor/danceeditornotice.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMetaMethod>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Sizes are kept in twips; 15 of them make one pixel here.
constexpr int kTwipsPerPixel = 15;
constexpr int kWindowWidthTwips = 9495;
constexpr int kWindowHeightTwips = 8055;

// Unpacks a packed colour with red in the lowest byte, green in the next and blue in the third;
// the top byte is ignored. Example: 0x0000FF80 gives red 128, green 255, blue 0.
QColor colourOf(quint32 c) {
    return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
}

// A style sheet is used because it overrides the style's own button drawing; name() yields the
// colour as #rrggbb.
void paintButton(QPushButton* button, const QColor& colour) {
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; }").arg(colour.name()));
}

// Each space becomes a line break, so "D A T A" reads top to bottom with one letter per line. The
// edit is made on a copy, so the caller's string is unchanged.
QString verticalText(const QString& text) {
    return QString(text).replace(u' ', u'\n');
}

// Maps a key press to one of the editor's keys, or to nullopt for any other key or modifier mix.
// Return, Enter, Left and Right need no modifier. Up and Down need exactly Ctrl or exactly Shift,
// and B needs exactly Ctrl.
std::optional<DanceEditorModel::Key> editorKey(const QKeyEvent* key) {
    using Key = DanceEditorModel::Key;
    // Dropping the keypad flag makes keypad Enter and keypad arrows count the same as the main
    // keys.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return mods == Qt::NoModifier ? std::optional(Key::Enter) : std::nullopt;
    case Qt::Key_Up:
        if (mods == Qt::ControlModifier)
            return Key::CtrlUp;
        // Example: Ctrl+Shift+Up is neither Ctrl alone nor Shift alone, so it yields nullopt.
        return mods == Qt::ShiftModifier ? std::optional(Key::ShiftUp) : std::nullopt;
    case Qt::Key_Down:
        if (mods == Qt::ControlModifier)
            return Key::CtrlDown;
        return mods == Qt::ShiftModifier ? std::optional(Key::ShiftDown) : std::nullopt;
    // Page keys are taken with any modifiers held.
    case Qt::Key_PageUp:
        return Key::PageUp;
    case Qt::Key_PageDown:
        return Key::PageDown;
    case Qt::Key_Right:
        return mods == Qt::NoModifier ? std::optional(Key::Right) : std::nullopt;
    case Qt::Key_Left:
        return mods == Qt::NoModifier ? std::optional(Key::Left) : std::nullopt;
    case Qt::Key_B:
        return mods == Qt::ControlModifier ? std::optional(Key::CtrlB) : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

// CustomizeWindowHint drops Qt's default title-bar buttons, so only the title and close button are
// shown. The window stays above other windows.
DanceEditorWindow::DanceEditorWindow(DanceEditorModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      model_(model) {
    setObjectName(QStringLiteral("danceEditor"));
    setAutoFillBackground(true);
    // The size is derived step by step with integer division: 9495 / 15 = 633, doubled to 1266
    // pixels wide; 8055 / 15 = 537, times 3 and halved, gives 805 pixels high. fitScreen shrinks
    // this later if the screen is smaller.
    resize(kWindowWidthTwips / kTwipsPerPixel * 2, kWindowHeightTwips / kTwipsPerPixel * 3 / 2);

    instruction_ = new QLabel(this);
    instruction_->setWordWrap(true);
    hint_ = new QLabel(this);
    hint_->setWordWrap(true);
    hint_->setAutoFillBackground(true);
    progress_ = new QProgressBar(this);
    // %v and %m are filled in by Qt with the bar's value and maximum, for example "12 of 40
    // files".
    progress_->setFormat(QStringLiteral("%v of %m files"));
    progress_->setAccessibleName(QStringLiteral("Files examined"));
    progress_->hide();

    tooltipNote_ =
        new QLabel(QStringLiteral("Tooltip will show name of music file in your directory"), this);
    auto* root = new QVBoxLayout(this);
    root->addWidget(tooltipNote_);
    root->addWidget(instruction_);
    root->addWidget(hint_);
    auto* middle = new QHBoxLayout;
    fieldsHolder_ = new QVBoxLayout;
    middle->addLayout(fieldsHolder_, 3);
    // The file panel and the dropped-files list share the same column stretch; sync shows only one
    // of the two at a time.
    files_ = new DanceEditorFilePanel(model_, this);
    middle->addWidget(files_, 2);
    imported_ = new QWidget(this);
    {
        auto* column = new QVBoxLayout(imported_);
        column->setContentsMargins(0, 0, 0, 0);
        auto* heading = new QLabel(QStringLiteral("Dropped music files:"), imported_);
        importedList_ = new QListWidget(imported_);
        // The list takes its accessible name from its heading's text.
        importedList_->setAccessibleName(heading->text());
        heading->setBuddy(importedList_);
        column->addWidget(heading);
        column->addWidget(importedList_);
    }
    middle->addWidget(imported_, 2);
    root->addLayout(middle, 1);
    root->addWidget(progress_);
    root->addWidget(buildButtons());
    notice_ = new DanceEditorNotice(this);
    connect(notice_, &DanceEditorNotice::okClicked, &model_, &DanceEditorModel::noticeOk);

    // Fields exist from construction, so a sync before the first open has something to fill;
    // opened replaces them.
    rebuildFields();
    // Changes are not drawn at once: scheduleSync merges them.
    connect(&model_, &DanceEditorModel::changed, this, &DanceEditorWindow::scheduleSync);
    connect(&model_, &DanceEditorModel::opened, this, &DanceEditorWindow::opened);
    // The key filter is removed on close, so key presses in the application's other windows no
    // longer pass through the editor. sync runs before hide, so the controls match the closed
    // model.
    connect(&model_, &DanceEditorModel::closed, this, [this] {
        qApp->removeEventFilter(this);
        sync();
        hide();
    });
    connect(&model_, &DanceEditorModel::closeButtonFocusRequested, this,
            [this] { close_->setFocus(); });
    connect(&model_, &DanceEditorModel::windowFocusRequested, this, [this] {
        activateWindow();
        setFocus();
    });
    connect(&model_, &DanceEditorModel::fileListsRefreshRequested, files_,
            &DanceEditorFilePanel::refresh);
}

DanceEditorWindow::~DanceEditorWindow() {
    // Removing a filter that is not installed is ignored by Qt, so this is harmless when the
    // editor was never opened.
    qApp->removeEventFilter(this);
}

// Builds four arrow buttons that step through the whole database or the selected dances, each
// paired with a vertical label.
QWidget* DanceEditorWindow::buildStepping() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    struct Step {
        Qt::ArrowType arrow;
        bool selection;
        bool next;
        const char* name;
        const char* tip;
    };
    const Step steps[] = {
        {Qt::UpArrow, false, false, "Previous dance in the database",
         " Navigate thru entire database.  Shortcut: Shift-uparrow "},
        {Qt::DownArrow, false, true, "Next dance in the database",
         " Navigate thru entire database.  Shortcut: Shift-downarrow "},
        {Qt::UpArrow, true, false, "Previous selected dance",
         " Navigate thru selected dances.  Shortcut: PageUp "},
        {Qt::DownArrow, true, true, "Next selected dance",
         " Navigate thru selected dances.  Shortcut: PageDown "},
    };
    int column = 0;
    for (const Step& step : steps) {
        auto* button = new QToolButton(box);
        button->setArrowType(step.arrow);
        button->setAccessibleName(QString::fromLatin1(step.name));
        button->setToolTip(QString::fromLatin1(step.tip));
        // Up arrows go on row 0 and down arrows on row 1. column / 2 * 2 puts the database pair in
        // grid column 0 and the selection pair in column 2. Example: the third step has column 2
        // and goes to row 0, column 2. Columns 1 and 3 are left free for the labels.
        grid->addWidget(button, step.next ? 1 : 0, column / 2 * 2);
        // The flags are copied into locals so that the lambda captures plain values rather than
        // the loop's reference.
        const bool selection = step.selection;
        const bool next = step.next;
        connect(button, &QToolButton::clicked, this, [this, selection, next] {
            if (selection)
                model_.stepSelection(next);
            else
                model_.stepDatabase(next);
        });
        ++column;
    }
    auto* database = new QLabel(verticalText(QStringLiteral("D A T A B A S E")), box);
    auto* selected = new QLabel(verticalText(QStringLiteral("S E L E C T E D")), box);
    for (QLabel* label : {database, selected}) {
        label->setAlignment(Qt::AlignCenter);
        // Line breaks are stripped so that a screen reader gets the label as one line of text.
        label->setAccessibleName(label->text().remove(u'\n'));
    }
    grid->addWidget(database, 0, 1, 2, 1);
    grid->addWidget(selected, 0, 3, 2, 1);
    return box;
}

// Builds the bottom row: the action buttons and ticks on the left, the stepping box in the middle,
// and listen, accents and close on the right, with close pushed to the bottom by the stretch.
// Captions for addFolder_, listen_ and close_ are left empty here and set by sync from the model.
QWidget* DanceEditorWindow::buildButtons() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    undo_ = new QPushButton(QStringLiteral("&Undo current edits to this dance"), box);
    remove_ = new QPushButton(QStringLiteral("&Remove dance named at top"), box);
    changeFileName_ = new QPushButton(
        QStringLiteral("&Change filename of music file or move it to another directory. Also "
                       "updates the database "),
        box);
    addSelected_ = new QPushButton(QStringLiteral("&Add Selected Dance"), box);
    addFolder_ = new QPushButton(box);
    subfolders_ = new QCheckBox(QStringLiteral("Include &Subfolders"), box);
    retain_ = new QCheckBox(QStringLiteral("Retain &Exact Duplicates"), box);
    help_ = new QPushButton(QStringLiteral("?"), box);
    help_->setAccessibleName(QStringLiteral("Hints for adding a folder"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{undo_, remove_, changeFileName_, addSelected_, addFolder_})
        left->addWidget(w);
    auto* ticks = new QHBoxLayout;
    ticks->addWidget(subfolders_);
    ticks->addWidget(retain_);
    ticks->addWidget(help_);
    ticks->addStretch(1);
    left->addLayout(ticks);
    row->addLayout(left, 1);

    stepping_ = buildStepping();
    row->addWidget(stepping_);
    auto* right = new QVBoxLayout;
    listen_ = new QPushButton(box);
    accents_ = new QPushButton(QStringLiteral("Add Accent &Marks"), box);
    accents_->setToolTip(
        QStringLiteral(" Bring up accented character list to use in dance names "));
    close_ = new QPushButton(box);
    right->addWidget(listen_);
    right->addWidget(accents_);
    right->addStretch(1);
    right->addWidget(close_);
    row->addLayout(right);

    paintButton(addSelected_, QColor(0, 255, 0));
    paintButton(addFolder_, QColor(0, 255, 0));
    paintButton(close_, QColor(255, 111, 111));

    connect(undo_, &QPushButton::clicked, &model_, &DanceEditorModel::undoEdits);
    connect(remove_, &QPushButton::clicked, &model_, &DanceEditorModel::removeDance);
    connect(changeFileName_, &QPushButton::clicked, this,
            &DanceEditorWindow::changeFileNameRequested);
    connect(addSelected_, &QPushButton::clicked, &model_, &DanceEditorModel::addSelectedDance);
    connect(addFolder_, &QPushButton::clicked, &model_, &DanceEditorModel::addFolderPressed);
    // The ticks act on their value, however it changes; sync() writes them with signals blocked.
    connect(subfolders_, &QCheckBox::toggled, &model_, &DanceEditorModel::includeSubfoldersToggled);
    connect(retain_, &QCheckBox::toggled, &model_, &DanceEditorModel::retainExactDuplicatesToggled);
    connect(help_, &QPushButton::clicked, this, [this] {
        // The hints dialog is modal and lives on the stack, so it is gone once exec returns.
        AddDancesHelpWindow help(DanceEditorModel::helpText, this);
        help.exec();
    });
    // Whether to stop or listen is decided by the model's state at click time, so one button
    // serves both.
    connect(listen_, &QPushButton::clicked, this, [this] {
        if (model_.state().listening)
            model_.stop();
        else
            model_.listen();
    });
    connect(accents_, &QPushButton::clicked, this, &DanceEditorWindow::accentMarksRequested);
    connect(close_, &QPushButton::clicked, &model_, &DanceEditorModel::closeButton);
    return box;
}

// The previous fields widget is deleted first; on the first call fields_ is null and delete does
// nothing. Deleting a widget takes it out of its layout, so the new one takes the same place.
void DanceEditorWindow::rebuildFields() {
    delete fields_;
    fields_ = new DanceEditorFields(model_, this);
    fieldsHolder_->addWidget(fields_);
}

// Order matters here: fresh fields are synced before the window is shown, and fitScreen runs
// before show so the first frame already fits.
void DanceEditorWindow::opened() {
    rebuildFields();
    sync();
    // The window sees the editor's keys first, whichever control has the focus.
    qApp->installEventFilter(this);
    fitScreen();
    show();
    raise();
    activateWindow();
}

void DanceEditorWindow::fitScreen() {
    // On a small screen the window gives up height from its folder and file lists, so that its
    // buttons stay on the screen.
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    // With no screen at all there is nothing to fit against.
    if (!where)
        return;
    const QRect room = where->availableGeometry();
    // frame is the size of the window decorations, the gap between frame and client geometry. The
    // client area may use only the room that is left after them. Example: 1280×720 available with
    // 16×39 decorations shrinks a 1266×805 window to 1264×681.
    const QSize frame = frameGeometry().size() - geometry().size();
    const int width = std::min(this->width(), room.width() - frame.width());
    const int height = std::min(this->height(), room.height() - frame.height());
    if (width != this->width() || height != this->height())
        resize(width, height);
    // After resizing, the whole frame is clamped inside the available area, and the window is
    // moved only when the clamp changed its corner.
    QRect placed = frameGeometry();
    placed.moveTopLeft(
        QPoint(std::clamp(placed.left(), room.left(), room.right() - placed.width()),
               std::clamp(placed.top(), room.top(), room.bottom() - placed.height())));
    if (placed.topLeft() != frameGeometry().topLeft())
        move(placed.topLeft());
}

// The first change in a pass queues a zero-delay timer, and later changes return early. The flag
// is cleared before sync, so changes made during sync schedule one more pass. Because the timer is
// bound to this window, it is dropped if the window is destroyed first.
void DanceEditorWindow::scheduleSync() {
    if (syncPending_)
        return;
    syncPending_ = true;
    QTimer::singleShot(0, this, [this] {
        syncPending_ = false;
        sync();
    });
}

// The window background comes from the model. The hint is yellow in an 11-point font in subfolder
// style, and light blue in the default font otherwise. The instruction turns red on yellow once it
// is done.
void DanceEditorWindow::applyColours() {
    QPalette p = palette();
    p.setColor(QPalette::Window, colourOf(model_.backgroundColour()));
    setPalette(p);
    const DanceEditorState& s = model_.state();
    QPalette hint = hint_->palette();
    hint.setColor(QPalette::Window,
                  s.hintSubfolderStyle ? QColor(Qt::yellow) : QColor(100, 200, 255));
    hint_->setPalette(hint);
    QFont font = hint_->font();
    if (s.hintSubfolderStyle)
        font.setPointSize(11);
    // A default QFont is the application font, so leaving subfolder style undoes the enlarged
    // size.
    hint_->setFont(s.hintSubfolderStyle ? font : QFont());
    instruction_->setStyleSheet(s.instructionDone
                                    ? QStringLiteral("QLabel { color: red; background: yellow; }")
                                    : QStringLiteral("QLabel { color: black; }"));
}

// Pushes the whole model state into the window: colours, fields, file panel and notice first, then
// the controls' visibility, text and enablement for the current mode.
void DanceEditorWindow::sync() {
    const DanceEditorState& s = model_.state();
    setWindowTitle(model_.caption());
    applyColours();
    if (fields_) {
        fields_->sync();
        // The option frames are hidden while the wide view is on.
        fields_->setOptionFramesShown(!s.showWide);
    }
    files_->sync();
    notice_->sync(s.notice);
    // The notice is placed centred across the window and a third of the way down, measured by its
    // size hint before adjustSize.
    if (s.notice.visible)
        notice_->move((width() - notice_->sizeHint().width()) / 2, height() / 3);
    notice_->adjustSize();

    const bool update = model_.updateControlsShown();
    const bool single = model_.singleAddControlsShown();
    const bool import = model_.importControlsShown();
    // Import mode also shows the folder-add controls, so import implies folder.
    const bool folder = model_.folderAddControlsShown() || import;
    files_->setVisible(!import);
    imported_->setVisible(import);
    // The list is refilled only when the names differ, so a sync with unchanged names keeps its
    // selection and scroll position.
    if (importedShown_ != s.importNames) {
        importedShown_ = s.importNames;
        importedList_->clear();
        importedList_->addItems(s.importNames);
    }
    // Update mode hides the instruction and is the only mode that shows undo, remove, change
    // filename, stepping and the tooltip note.
    instruction_->setVisible(!update);
    instruction_->setText(s.instructionText);
    hint_->setVisible(folder && s.hintShown);
    hint_->setText(s.hintText);
    for (QWidget* w :
         std::initializer_list<QWidget*>{undo_, remove_, changeFileName_, stepping_, tooltipNote_})
        w->setVisible(update);
    const QString tip = model_.fileNameToolTip();
    remove_->setToolTip(tip);
    changeFileName_->setToolTip(tip);
    addSelected_->setVisible(single);
    addFolder_->setVisible(folder);
    addFolder_->setText(model_.addFolderButtonCaption());
    // The subfolders tick is hidden in import mode, although the other folder controls show there.
    subfolders_->setVisible(folder && !import);
    {
        // Signals are blocked so that writing the model's value does not travel back to the model
        // as a toggle.
        const QSignalBlocker block(subfolders_);
        subfolders_->setChecked(s.includeSubfolders);
    }
    subfolders_->setEnabled(model_.subfoldersEnabled());
    retain_->setVisible(folder);
    {
        const QSignalBlocker block(retain_);
        retain_->setChecked(s.retainExactDuplicates);
    }
    help_->setVisible(folder);
    listen_->setText(model_.listenButtonCaption());
    close_->setText(model_.closeButtonCaption());

    // When editors are disabled these controls are greyed. Accent marks is not in this list, so it
    // stays usable.
    for (QWidget* w : std::initializer_list<QWidget*>{undo_, remove_, addSelected_, addFolder_,
                                                      listen_, close_, stepping_})
        w->setEnabled(s.editorsEnabled);
    // These two open windows of their own; without anyone to open them they stay greyed.
    changeFileName_->setEnabled(
        s.editorsEnabled &&
        isSignalConnected(QMetaMethod::fromSignal(&DanceEditorWindow::changeFileNameRequested)));
    accents_->setEnabled(
        isSignalConnected(QMetaMethod::fromSignal(&DanceEditorWindow::accentMarksRequested)));
    progress_->setVisible(s.folderRunActive);
    // The maximum is at least 1, so a run that has found no files gets a 0..1 range instead of
    // Qt's 0..0 busy animation.
    progress_->setRange(0, std::max(1, s.filesFound));
    progress_->setValue(s.filesExamined);
}

// Acts only on key presses while the window is visible, and only on the first delivery to a widget
// of this window: the focused widget, or the window itself when nothing has focus.
bool DanceEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !isVisible())
        return QWidget::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return QWidget::eventFilter(watched, event);
    // A key the focused control passes on reaches its parents as well: only the first
    // delivery counts.
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (widget != first)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (const std::optional<DanceEditorModel::Key> editor = editorKey(key)) {
        // A key that the model declines goes on to the control as usual.
        if (model_.keyPressed(*editor))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// While the model is open, a close from the title bar goes through only if the model agrees to it.
// Otherwise the event is ignored and the window stays.
void DanceEditorWindow::closeEvent(QCloseEvent* event) {
    if (model_.isOpen() && !model_.closeRequested()) {
        event->ignore();
        return;
    }
    event->accept();
}

void DanceEditorWindow::changeEvent(QEvent* event) {
    // Activation changes are reported only while the model is open; the base call keeps Qt's own
    // handling.
    if (event->type() == QEvent::ActivationChange && model_.isOpen()) {
        if (isActiveWindow())
            model_.windowActivated();
        else
            model_.windowDeactivated();
    }
    QWidget::changeEvent(event);
}
