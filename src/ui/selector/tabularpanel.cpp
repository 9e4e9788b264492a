/*
 * Builds the tabular view's panel and keeps it in step with TabularView. refreshState reads the
 * hint, count, button states, comment column, top row and open editor from the view; it runs once
 * at construction and again on each tableReset and stateChanged signal. Each user action goes back
 * to the view as a call: buttons, header clicks, scroll moves, editor input, and mouse presses on
 * the table's viewport. The view answers with signals that refresh the panel. syncing_ is raised
 * while the panel writes the view's values into its own widgets, so the change signals those
 * writes raise are not sent back to the view.
 */
#include "ui/selector/tabularpanel.h"

#include "queue/queueentrydrag.h"
#include "selector/hoverstrip.h"
#include "selector/tabularview.h"
#include "ui/selector/tabulartablemodel.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

constexpr int kRowHeightPx = 16; // 240 twips

// Column widths in pixels; the repertoire columns are narrow, they hold one "X".
int columnWidth(int column) {
    switch (column) {
    case TabularColumn::Name:
        return 190;
    case TabularColumn::Choreographer:
        return 100;
    case TabularColumn::Year:
        return 40;
    case TabularColumn::Country:
        return 80;
    case TabularColumn::Comment:
        return 270;
    // Columns not named above get 64 pixels, or 34 if they are repertoire columns.
    default:
        return TabularColumn::isRepertoire(column) ? 34 : 64;
    }
}

} // namespace

TabularPanel::TabularPanel(TabularView& view, HoverStrip& hover, QWidget* parent)
    : QWidget(parent), view_(view), hover_(hover), model_(new TabularTableModel(view, this)),
      hint_(new QLabel(this)), count_(new QLabel(this)), edit_(new QPushButton(this)),
      showComment_(new QPushButton(QStringLiteral("---->"), this)),
      hideComment_(new QPushButton(QStringLiteral("<----"), this)), table_(new QTableView(this)) {
    setObjectName(QStringLiteral("tabularPanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(2);

    auto* top = new QHBoxLayout;
    hint_->setAccessibleDescription(QStringLiteral("Hint"));
    count_->setAccessibleDescription(QStringLiteral("Dances in the table"));
    showComment_->setAccessibleName(QStringLiteral("Show comments"));
    hideComment_->setAccessibleName(QStringLiteral("Hide comments"));
    top->addWidget(hint_, 1);
    top->addWidget(count_);
    top->addWidget(edit_);
    top->addWidget(hideComment_);
    top->addWidget(showComment_);
    outer->addLayout(top);

    table_->setModel(model_);
    table_->setAccessibleName(QStringLiteral("Tabular View"));
    table_->verticalHeader()->hide();
    // Rows are held at kRowHeightPx because the fixed table height below and the y position in
    // placeEditor both count in that height.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(kRowHeightPx);
    // Scrolling by whole rows keeps the vertical scroll bar's value equal to the index of the top
    // row, which is the number setTopRow and topRowChanged exchange.
    table_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Cells are neither selected nor edited in place; edits go through the editors built in
    // buildEditors and opened by the view.
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->horizontalHeader()->setSectionsClickable(true);
    for (int c = 0; c < TabularColumn::Count; ++c)
        table_->setColumnWidth(c, columnWidth(c));
    // Mouse tracking delivers MouseMove to the filter with no button held, which the hover strip
    // needs; the filter sends every viewport event to viewportEvent.
    table_->viewport()->setMouseTracking(true);
    table_->viewport()->installEventFilter(this);
    // The table shows 24 rows at once.
    table_->setFixedHeight(
        kRowHeightPx * kTabularRowCount + table_->horizontalHeader()->sizeHint().height() +
        table_->horizontalScrollBar()->sizeHint().height() + 2 * table_->frameWidth());
    outer->addWidget(table_);
    // The table's height is fixed, so the stretch takes any spare height under it.
    outer->addStretch(1);
    // Must run before refreshState, whose showEditor uses every editor pointer, and those pointers
    // stay null until buildEditors sets them.
    buildEditors();

    connect(edit_, &QPushButton::clicked, &view_, &TabularView::editButtonClicked);
    connect(showComment_, &QPushButton::clicked, this, [this] { view_.setCommentShown(true); });
    connect(hideComment_, &QPushButton::clicked, this, [this] { view_.setCommentShown(false); });
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, &view_,
            &TabularView::headerClicked);
    // The scroll bar and the view's top row follow each other both ways; without syncing_, setting
    // the bar from topRowChanged would call setTopRow again.
    connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!syncing_)
            view_.setTopRow(value);
    });
    connect(&view_, &TabularView::topRowChanged, this, [this](int row) {
        syncing_ = true;
        table_->verticalScrollBar()->setValue(row);
        syncing_ = false;
    });
    connect(&view_, &TabularView::tableReset, this, &TabularPanel::refreshState);
    connect(&view_, &TabularView::stateChanged, this, &TabularPanel::refreshState);
    // Shows the view's current state at once instead of waiting for its first signal.
    refreshState();
}

TabularPanel::~TabularPanel() = default;

// Wraps an editor and a new OK button in a boxed frame owned by the panel, and returns the button
// through ok. The editor is created without a parent and reparented here; the frame starts hidden
// until showEditor shows and places it.
QFrame* TabularPanel::makeEditorFrame(QWidget* editor, QPushButton** ok) {
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    // The filled background lets the frame cover the table cells it is placed over.
    frame->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(2, 2, 2, 2);
    editor->setParent(frame);
    layout->addWidget(editor, 1);
    *ok = new QPushButton(QStringLiteral("OK"), frame);
    layout->addWidget(*ok);
    connect(*ok, &QPushButton::clicked, &view_, &TabularView::editorOk);
    frame->hide();
    return frame;
}

void TabularPanel::buildEditors() {
    // Unlike the other editors, the choice list is a plain child of the panel, with no frame and
    // no OK button.
    choices_ = new QListWidget(this);
    choices_->setAccessibleName(QStringLiteral("Choices"));
    choices_->hide();
    // A choice counts when it is clicked or activated (Enter, assistive technology); moving
    // through the list with the arrow keys only looks.
    connect(choices_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { view_.choiceReleased(choices_->row(item)); });
    connect(choices_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { view_.choiceReleased(choices_->row(item)); });

    nameList_ = new QComboBox;
    // Typed text goes to the view; NoInsert keeps Enter from adding it to the list's items.
    nameList_->setEditable(true);
    nameList_->setInsertPolicy(QComboBox::NoInsert);
    nameListFrame_ = makeEditorFrame(nameList_, &nameListOk_);
    // Fires both on typing and on picking an item; syncing_ silences the clear and refill done in
    // showEditor.
    connect(nameList_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!syncing_)
            view_.editorTextChanged(text);
    });

    year_ = new QSlider(Qt::Horizontal);
    year_->setAccessibleName(QStringLiteral("Year"));
    year_->setRange(TabularView::kYearMinimum, TabularView::kYearMaximum);
    // Page Up and Page Down move the year by ten.
    year_->setPageStep(10);
    year_->setMinimumWidth(200);
    yearFrame_ = makeEditorFrame(year_, &yearOk_);
    // valueChanged fires at each step while the slider is dragged, so the view gets every year it
    // passes.
    connect(year_, &QSlider::valueChanged, this, [this](int value) {
        if (!syncing_)
            view_.yearSliderMoved(value);
    });

    comment_ = new QLineEdit;
    comment_->setAccessibleName(QStringLiteral("Comment"));
    comment_->setMinimumWidth(260);
    commentFrame_ = makeEditorFrame(comment_, &commentOk_);
    connect(comment_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!syncing_)
            view_.editorTextChanged(text);
    });
}

// The choice list has no OK button, so the Choices and None editors give nullptr.
QPushButton* TabularPanel::editorOkButton() const {
    switch (view_.cellEditor().kind) {
    case TabularView::EditorKind::NameList:
        return nameListOk_;
    case TabularView::EditorKind::Year:
        return yearOk_;
    case TabularView::EditorKind::Comment:
        return commentOk_;
    default:
        return nullptr;
    }
}

bool TabularPanel::editBoxFocused() const {
    QWidget* focus = QApplication::focusWidget();
    // Any descendant of the combo box also counts, so the focus sitting in its inner line edit
    // counts as the combo box having it; the year slider is not a text box and never counts.
    return focus && (focus == comment_ || focus == nameList_ || nameList_->isAncestorOf(focus));
}

// Both labels take their text as accessible name as well, so assistive technology reads the
// current text; only one arrow button shows at a time.
void TabularPanel::refreshState() {
    hint_->setText(view_.hint());
    hint_->setAccessibleName(view_.hint());
    count_->setText(view_.countLabel());
    count_->setAccessibleName(view_.countLabel());
    edit_->setText(view_.editButtonCaption());
    edit_->setEnabled(view_.editButtonEnabled());
    showComment_->setEnabled(view_.arrowButtonsEnabled());
    hideComment_->setEnabled(view_.arrowButtonsEnabled());
    showComment_->setVisible(!view_.commentShown());
    hideComment_->setVisible(view_.commentShown());
    table_->verticalScrollBar()->setEnabled(view_.scrollEnabled());
    // Showing comments trades columns: Comment appears and Choreographer, Year and Country hide,
    // and hiding does the reverse.
    table_->setColumnHidden(TabularColumn::Comment, !view_.commentShown());
    for (int c : {TabularColumn::Choreographer, TabularColumn::Year, TabularColumn::Country})
        table_->setColumnHidden(c, view_.commentShown());
    // Red headers say that a click edits rather than sorts.
    table_->horizontalHeader()->setStyleSheet(
        view_.headersRed() ? QStringLiteral("QHeaderView::section { background-color: red; }")
                           : QString());
    // The value is set even while the scroll bar is disabled, so the table still shows the view's
    // top row.
    syncing_ = true;
    table_->verticalScrollBar()->setValue(view_.topRow());
    syncing_ = false;
    // Runs last so placeEditor works from the top row just set.
    showEditor();
}

// Shows only the editor matching the view's cellEditor kind, hides the rest, then fills it, places
// it and gives it focus; with None every editor stays hidden. syncing_ covers the whole fill, so
// clearing the combo box or setting the slider and text is not reported as user input.
void TabularPanel::showEditor() {
    const TabularView::CellEditor& editor = view_.cellEditor();
    using Kind = TabularView::EditorKind;
    syncing_ = true;
    choices_->setVisible(editor.kind == Kind::Choices);
    nameListFrame_->setVisible(editor.kind == Kind::NameList);
    yearFrame_->setVisible(editor.kind == Kind::Year);
    commentFrame_->setVisible(editor.kind == Kind::Comment);
    switch (editor.kind) {
    case Kind::Choices: {
        choices_->clear();
        choices_->addItems(editor.lines);
        // The first kChoiceHeaderLines lines are drawn bold; the count check keeps a shorter list
        // from being indexed past its end.
        for (int i = 0; i < TabularView::kChoiceHeaderLines && i < choices_->count(); ++i) {
            QFont bold = choices_->item(i)->font();
            bold.setBold(true);
            choices_->item(i)->setFont(bold);
        }
        // Sized for one row more than its lines, by the first row's height: 5 lines at a row hint
        // of 18 pixels gives 180 by 108.
        choices_->setFixedSize(180, (choices_->count() + 1) * choices_->sizeHintForRow(0));
        placeEditor(choices_);
        choices_->setFocus();
        break;
    }
    case Kind::NameList:
        nameList_->clear();
        nameList_->addItems(editor.items);
        nameList_->setAccessibleName(editor.column == TabularColumn::Country
                                         ? QStringLiteral("Country")
                                         : QStringLiteral("Choreographer"));
        // Set after the items are filled, so the box shows the view's text even when it matches no
        // item.
        nameList_->setCurrentText(editor.text);
        placeEditor(nameListFrame_);
        nameList_->setFocus();
        break;
    case Kind::Year:
        year_->setValue(editor.year);
        placeEditor(yearFrame_);
        year_->setFocus();
        break;
    case Kind::Comment:
        comment_->setText(editor.text);
        placeEditor(commentFrame_);
        comment_->setFocus();
        break;
    case Kind::None:
        break;
    }
    syncing_ = false;
}

// Places the frame in panel coordinates at the edited cell's left edge, one row below it. With top
// row 20, entry 30 gives row 10 and y = header + 11 * 16; entry 40 would give 20, capped at 12, so
// y = header + 13 * 16.
void TabularPanel::placeEditor(QWidget* frame) {
    const TabularView::CellEditor& editor = view_.cellEditor();
    // Sizing comes first so the frame's width is known for the clamp below.
    frame->adjustSize();
    // Under the cell, or under row 12 when the cell is lower, so that the editor fits.
    const int row = std::min(editor.entry - view_.topRow(), kTabularRowCount / 2);
    // Only the cell's x is used; y is counted in rows because the rows have a fixed height.
    const QRect cell = table_->visualRect(model_->index(editor.entry, editor.column));
    const int y = table_->horizontalHeader()->height() + (row + 1) * kRowHeightPx;
    const QPoint at = table_->mapTo(this, QPoint(cell.left(), y));
    // A panel 600 wide, a frame 300 wide and x 500 give 300, keeping the frame inside the right
    // edge. The max with 0 keeps the upper bound no lower than the lower bound when the frame is
    // wider than the panel, as std::clamp requires.
    frame->move(std::clamp(at.x(), 0, std::max(0, width() - frame->width())), at.y());
    frame->raise();
}

bool TabularPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_->viewport())
        return viewportEvent(event);
    return QWidget::eventFilter(watched, event);
}

// Returning true consumes the event so the table never sees it; false lets the table handle it as
// usual.
bool TabularPanel::viewportEvent(QEvent* event) {
    const auto indexAt = [this](QEvent* e) {
        return table_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
    };
    switch (event->type()) {
    // Presses outside any cell pass through. A right press on any cell goes to the view. A left
    // press on Name only records the row and point, and the later move or release decides between
    // a drag and a click.
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = indexAt(event);
        if (!index.isValid())
            return false;
        if (mouse->button() == Qt::RightButton) {
            view_.cellRightPressed(index.row(), index.column());
            return true;
        }
        if (mouse->button() == Qt::LeftButton && index.column() == TabularColumn::Name) {
            pressedEntry_ = index.row();
            pressPos_ = mouse->position().toPoint();
            return true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = indexAt(event);
        // Hovering a Name cell shows its display name in the hover strip, button held or not.
        if (index.isValid() && index.column() == TabularColumn::Name)
            hover_.ShowHoverInfo(view_.entry(index.row()).displayName);
        // A drag needs the left button still held, no edit mode and a move of at least the drag
        // distance in Manhattan length. With a distance of 10, a press at (10,5) and a move to
        // (13,7) give 3 + 2 = 5, so no drag starts.
        if (pressedEntry_ >= 0 && (mouse->buttons() & Qt::LeftButton) && !view_.editMode() &&
            (mouse->position().toPoint() - pressPos_).manhattanLength() >=
                QApplication::startDragDistance()) {
            // Clearing the press means one drag per press, and the release that ends the drag does
            // not count as a click.
            const int entry = std::exchange(pressedEntry_, -1);
            startDrag(entry);
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Every release clears the press; a click counts only over the same Name row, so a press
        // on row 7 released on row 8 does nothing.
        const int pressed = std::exchange(pressedEntry_, -1);
        const QModelIndex index = indexAt(event);
        if (mouse->button() == Qt::LeftButton && pressed >= 0 && index.isValid() &&
            index.row() == pressed && index.column() == TabularColumn::Name) {
            view_.nameClicked(pressed);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void TabularPanel::startDrag(int entry) {
    // Drops a row that is no longer in the view.
    if (entry < 0 || entry >= view_.count())
        return;
    const QString name = view_.entry(entry).displayName;
    const quint32 colour = view_.nameColour(entry).value_or(0);
    auto* mime = new QMimeData;
    // The row is given relative to the top row (entry 25 with top row 20 gives 5), together with
    // its display name and its name colour, or 0 when it has none.
    mime->setData(QueueEntryDrag::mimeType,
                  QueueEntryDrag::encode(
                      {DraggedRow{DragSource::Table, entry - view_.topRow(), name, colour}}));
    // Plain text lets drop targets outside the queue take the name.
    mime->setText(name);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // A set dragRunner_ carries out the drag in place of exec; either way the QDrag is parented to
    // the panel.
    if (dragRunner_)
        dragRunner_(drag);
    else
        drag->exec(Qt::CopyAction);
}
