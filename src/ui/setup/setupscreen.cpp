/*
 * Assembles the Setup window from the programmer names, the colour panel, the drag icon, two
 * database tabs, the options panel and a bottom row of checkboxes and buttons, and keeps the
 * window in step with the model. Every widget edit goes to the model. The model's prepared signal
 * runs fill, which reads the working settings into every panel, while narrower signals refresh
 * only the heading, colours, show-wide state or drag icon. Showing and hiding follow the model's
 * shownChanged, and the close box runs the model's quit path, which may keep the window open.
 */
#include "ui/setup/setupscreen.h"

#include "core/setupscreenmodel.h"
#include "ui/queue/dragicons.h"
#include "ui/setup/setupcolourpanel.h"
#include "ui/setup/setupdatabasearea.h"
#include "ui/setup/setupoptionspanel.h"
#include "ui/setup/setupprogrammernames.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kDragIconPixels = 40;
const QString kDragIconTip =
    QStringLiteral(" Click to choose preferred mouse icon when dragging a dance ");
} // namespace

SetupScreen::SetupScreen(SetupScreenModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model) {
    setWindowTitle(QStringLiteral("Setup Program Defaults"));

    names_ = new SetupProgrammerNames(model, this);
    colours_ = new SetupColourPanel(model, this);
    options_ = new SetupOptionsPanel(model, this);
    tabs_ = new QTabWidget(this);
    // Tabs start with empty captions for refreshHeading to fill. refreshHeading passes db as the
    // tab index, so the tabs must be added in DatabaseIndex order, as they are here.
    for (DatabaseIndex db : {Database1, Database2}) {
        areas_[db] = new SetupDatabaseArea(model, db, tabs_);
        tabs_->addTab(areas_[db], QString());
    }

    auto* top = new QHBoxLayout;
    // The names get three parts of the row's spare width to the colour panel's two; the drag icon
    // keeps its own size.
    top->addWidget(names_, 3);
    top->addWidget(colours_, 2);
    top->addWidget(buildDragIcon());

    auto* middle = new QHBoxLayout;
    middle->addWidget(tabs_, 1);
    middle->addWidget(options_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addLayout(top);
    // Only the middle row takes extra height when the window grows.
    layout->addLayout(middle, 1);
    layout->addWidget(buildBottomRow());

    connect(&model_, &SetupScreenModel::prepared, this, &SetupScreen::fill);
    connect(&model_, &SetupScreenModel::headingChanged, this, &SetupScreen::refreshHeading);
    connect(&model_, &SetupScreenModel::coloursChanged, this, &SetupScreen::refreshColours);
    connect(&model_, &SetupScreenModel::showWideChanged, this,
            [this](DatabaseIndex db) { areas_[db]->refreshShowWide(); });
    connect(&model_, &SetupScreenModel::dragIconChanged, this, &SetupScreen::showDragIcon);
    connect(&model_, &SetupScreenModel::shownChanged, this, &SetupScreen::showOrHide);
    // Fills once at construction, so the window shows the working copy even before the first
    // prepared signal.
    fill();
}

void SetupScreen::addSection(QWidget* section) {
    // Sections share one row of tabs above the Save and Quit row: stacked one under another
    // they made the window taller than a laptop's screen, with Save out of reach.
    if (!sections_) {
        sections_ = new QTabWidget(this);
        sections_->setAccessibleName(QStringLiteral("More settings"));
        sections_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        // Relies on the window's layout being the QVBoxLayout set in the constructor. Inserting at
        // count() - 1 puts the section tabs just above the bottom row, which is the last item.
        auto* box = qobject_cast<QVBoxLayout*>(layout());
        box->insertWidget(box->count() - 1, sections_);
        // Made after the window may have been shown: a child made then stays hidden unless told.
        sections_->show();
    }
    // A section that is not a group box is captioned by its accessible name instead.
    const auto* group = qobject_cast<QGroupBox*>(section);
    const QString caption = group ? group->title() : section->accessibleName();
    sections_->addTab(section, caption);
}

QWidget* SetupScreen::buildDragIcon() {
    auto* group = new QGroupBox(tr("Drag Icon"), this);
    group->setToolTip(kDragIconTip);
    auto* layout = new QVBoxLayout(group);
    dragIcon_ = new QToolButton(group);
    dragIcon_->setIconSize(QSize(kDragIconPixels, kDragIconPixels));
    dragIcon_->setAutoRaise(true);
    dragIcon_->setToolTip(kDragIconTip);
    dragIcon_->setAccessibleName(tr("Drag Icon"));
    layout->addWidget(dragIcon_, 0, Qt::AlignCenter);
    layout->addStretch();
    connect(dragIcon_, &QToolButton::clicked, this, [this] { model_.clickDragIcon(); });
    return group;
}

QWidget* SetupScreen::buildBottomRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    autoTeaching_ = new QCheckBox(
        tr("Automatically record teaching date if a dance is played 2x in a 24 hour period"), row);
    rememberRepertoire_ = new QCheckBox(tr("Remember Repertoire settings on exit"), row);
    save_ = new QPushButton(tr("&Save these settings"), row);
    quit_ = new QPushButton(tr("&Quit Without Saving"), row);
    layout->addWidget(autoTeaching_);
    layout->addSpacing(12);
    layout->addWidget(rememberRepertoire_);
    layout->addStretch();
    layout->addWidget(quit_);
    layout->addWidget(save_);

    connect(autoTeaching_, &QCheckBox::clicked, this,
            [this](bool on) { model_.setAutoTeachingDate(on); });
    connect(rememberRepertoire_, &QCheckBox::clicked, this,
            [this](bool on) { model_.setRememberRepertoire(on); });
    connect(save_, &QPushButton::clicked, this, [this] { model_.save(); });
    connect(quit_, &QPushButton::clicked, this, [this] { model_.quitWithoutSaving(); });
    return row;
}

void SetupScreen::fill() {
    const Settings& s = model_.working();
    names_->fill();
    options_->fill();
    for (DatabaseIndex db : {Database1, Database2}) {
        areas_[db]->fill();
        refreshHeading(db);
    }
    // autoTeachingDate is stored as a number, and any nonzero value ticks the box.
    autoTeaching_->setChecked(s.autoTeachingDate != 0);
    rememberRepertoire_->setChecked(model_.remembersRepertoire());
    showDragIcon(s.dragIconIndex);
    refreshColours();
}

void SetupScreen::refreshHeading(DatabaseIndex db) {
    QString heading = model_.areaHeading(db);
    // In a tab caption a lone & marks a mnemonic, so doubling it shows a heading such as "Folk &
    // Line" literally.
    tabs_->setTabText(db, heading.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void SetupScreen::refreshColours() {
    colours_->refresh();
    for (SetupDatabaseArea* area : areas_)
        area->refreshColours();
}

void SetupScreen::showDragIcon(int index) {
    dragIcon_->setIcon(QIcon(DragIcons::pixmap(index, kDragIconPixels, devicePixelRatioF())));
    dragIcon_->setAccessibleDescription(DragIcons::name(index));
}

void SetupScreen::showOrHide(bool shown) {
    if (!shown) {
        hide();
        return;
    }
    // The size is worked out only when the window goes from hidden to shown, so a window already
    // open keeps the size the user gave it. For example, a size hint of 1400 x 900 on a 1366 x 728
    // available area is cut to 1366 x 728.
    if (!isVisible()) {
        // Fit the screen the window opens on; the layout is made for 1366 x 768 and up.
        const QRect available = screen() ? screen()->availableGeometry() : QRect();
        QSize size = sizeHint();
        if (available.isValid())
            size = size.boundedTo(available.size());
        resize(size);
    }
    show();
    raise();
    activateWindow();
}

void SetupScreen::changeEvent(QEvent* event) {
    // Tells the model whether this window is active each time activation changes, whether it is
    // gained or lost.
    if (event->type() == QEvent::ActivationChange)
        model_.setScreenHasFocus(isActiveWindow());
    QWidget::changeEvent(event);
}

void SetupScreen::closeEvent(QCloseEvent* event) {
    // The close box quits without saving, with the same checks of the nicknames.
    if (model_.isShown() && model_.quitWithoutSaving() == SetupScreenModel::Result::StaysOpen) {
        event->ignore();
        return;
    }
    event->accept();
}
