/*
 * Builds the Setup controls for the one database given by db_ and keeps them in step with
 * SetupScreenModel. These are a row of settings, three columns of eight caption boxes and two
 * folder pickers. User edits go straight to the model, tagged with db_, while fill(),
 * refreshColours() and refreshShowWide() copy the model's working state back into the widgets. The
 * direct connections listen to clicked and textEdited, which Qt emits only for user actions, so
 * the values set by fill() are not sent back to the model. An event filter on the type caption
 * boxes makes a click or focus on one select it as the colour target.
 */
#include "ui/setup/setupdatabasearea.h"

#include "core/setupscreenmodel.h"
#include "ui/setup/setupfolderpicker.h"
#include "ui/setup/setupwidgethelpers.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace SetupWidgetHelpers;
using FolderList = SetupScreenModel::FolderList;

namespace {
// The same tip goes on the pause label, the box and the "seconds" label, so hovering anywhere on
// that row shows it.
const QString kPauseTip = QStringLiteral(" Maximum value is 50 seconds ");

// Two choices side by side; sharing a parent makes them exclusive.
QWidget* choicePair(QRadioButton*& first, const QString& firstText, QRadioButton*& second,
                    const QString& secondText, QWidget* parent) {
    // Each pair gets its own parent widget because radio buttons are auto-exclusive among
    // siblings, which keeps the two pairs placed in the same grid independent of each other.
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    first = new QRadioButton(firstText, box);
    second = new QRadioButton(secondText, box);
    layout->addWidget(first);
    layout->addWidget(second);
    return box;
}
} // namespace

SetupDatabaseArea::SetupDatabaseArea(SetupScreenModel& model, DatabaseIndex db, QWidget* parent)
    : QWidget(parent), model_(model), db_(db) {
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(buildSettingsRows());

    auto* lists = new QHBoxLayout;
    lists->setSpacing(12);
    QLabel* typeHeading = nullptr;
    // Only the type column is kept in a member, because refreshShowWide hides or shows it.
    typeColumn_ =
        buildCaptionColumn(tr("Type Captions"), typeCaptions_, tr("Type caption %1"), &typeHeading);
    lists->addWidget(typeColumn_);
    lists->addWidget(
        buildCaptionColumn(tr("Style Captions"), styleCaptions_, tr("Style caption %1"), nullptr));
    lists->addWidget(buildCaptionColumn(tr("Repertoire Captions"), repertoireCaptions_,
                                        tr("Repertoire caption %1"), nullptr));
    music_ = new SetupFolderPicker(tr("Initial path for MP3 files:"), this);
    playedLog_ = new SetupFolderPicker(tr("Path for played today files:"), this);
    // The pickers get stretch 2 against the caption columns' 0, so extra width goes to the folder
    // lists.
    lists->addWidget(music_, 2);
    lists->addWidget(playedLog_, 2);
    layout->addLayout(lists, 1);

    connectCaptions();
    connect(music_, &SetupFolderPicker::folderChosen, this,
            [this](const QString& folder) { model_.setMusicFolder(db_, folder); });
    connect(playedLog_, &SetupFolderPicker::folderChosen, this,
            [this](const QString& folder) { model_.setPlayedLogFolder(db_, folder); });
    // clicked fires only when the user toggles the box, not when refreshShowWide checks it.
    connect(music_->showWideBox(), &QCheckBox::clicked, this,
            [this](bool on) { model_.setShowWide(db_, FolderList::Music, on); });
    connect(playedLog_->showWideBox(), &QCheckBox::clicked, this,
            [this](bool on) { model_.setShowWide(db_, FolderList::PlayedLog, on); });
}

QWidget* SetupDatabaseArea::buildSettingsRows() {
    auto* rows = new QWidget(this);
    // Row 0 holds the name label in column 0, the name box across 1 and 2, the pause row across 3
    // and 4 and the duplicate warning in 5. Row 1 holds the two choice pairs and the year range,
    // and column 6 takes the spare width.
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);

    nickname_ = new QLineEdit(rows);
    nickname_->setMinimumWidth(160);
    grid->addWidget(
        labelFor(db_ == Database1 ? tr("Database 1 Name") : tr("Database 2 Name"), nickname_, rows),
        0, 0);
    grid->addWidget(nickname_, 0, 1, 1, 2);

    pause_ = new QLineEdit(rows);
    pause_->setMaximumWidth(56);
    pause_->setToolTip(kPauseTip);
    auto* pauseLabel = labelFor(tr("Pause between dances:"), pause_, rows);
    pauseLabel->setToolTip(kPauseTip);
    auto* seconds = new QLabel(tr("seconds"), rows);
    seconds->setToolTip(kPauseTip);
    auto* pauseRow = new QHBoxLayout;
    pauseRow->addWidget(pauseLabel);
    pauseRow->addWidget(pause_);
    pauseRow->addWidget(seconds);
    pauseRow->addStretch();
    grid->addLayout(pauseRow, 0, 3, 1, 2);

    duplicateWarning_ = new QCheckBox(tr(" Duplicate warning"), rows);
    duplicateWarning_->setToolTip(
        tr(" Show a line thru dance name after played; helps avoid programming same dance "));
    grid->addWidget(duplicateWarning_, 0, 5);

    auto* show =
        choicePair(showCountry_, tr("Country"), showChoreographer_, tr("Choreographer"), rows);
    grid->addWidget(new QLabel(tr("For playing dance show:"), rows), 1, 0);
    grid->addWidget(show, 1, 1);
    auto* colours =
        choicePair(colourByType_, tr("Types"), colourByDifficulty_, tr("Difficulty"), rows);
    grid->addWidget(new QLabel(tr("colors"), rows), 1, 2, Qt::AlignRight);
    grid->addWidget(colours, 1, 3);

    yearMin_ = new QLineEdit(rows);
    yearMax_ = new QLineEdit(rows);
    for (QLineEdit* year : {yearMin_, yearMax_}) {
        // Four characters fit a four-digit year.
        year->setMaxLength(4);
        year->setMaximumWidth(64);
    }
    auto* years = new QHBoxLayout;
    years->addWidget(new QLabel(tr("Year Slider"), rows));
    years->addWidget(labelFor(tr("Min"), yearMin_, rows));
    years->addWidget(yearMin_);
    years->addWidget(labelFor(tr("Max"), yearMax_, rows));
    years->addWidget(yearMax_);
    years->addStretch();
    grid->addLayout(years, 1, 4, 1, 2);
    grid->setColumnStretch(6, 1);

    bindEdit(nickname_, [this](const QString& t) { return model_.editNickname(db_, t); });
    bindEdit(pause_, [this](const QString& t) { return model_.editPause(db_, t); });
    // maximum false wires yearMin_ and true wires yearMax_, telling the model which end of the
    // year slider was typed.
    for (bool maximum : {false, true}) {
        QLineEdit* box = maximum ? yearMax_ : yearMin_;
        connect(box, &QLineEdit::textEdited, this,
                [this, maximum](const QString& t) { model_.editYearSlider(db_, maximum, t); });
    }
    connect(duplicateWarning_, &QCheckBox::clicked, this,
            [this](bool on) { model_.setDuplicateWarning(db_, on); });
    // Each radio sends its own fixed value on click, so a pair maps onto one boolean in the model.
    connect(showCountry_, &QRadioButton::clicked, this,
            [this] { model_.setShowCountryWhilePlaying(db_, true); });
    connect(showChoreographer_, &QRadioButton::clicked, this,
            [this] { model_.setShowCountryWhilePlaying(db_, false); });
    connect(colourByType_, &QRadioButton::clicked, this,
            [this] { model_.setColourByDifficulty(db_, false); });
    connect(colourByDifficulty_, &QRadioButton::clicked, this,
            [this] { model_.setColourByDifficulty(db_, true); });
    return rows;
}

QWidget* SetupDatabaseArea::buildCaptionColumn(const QString& heading,
                                               std::array<QLineEdit*, 8>& boxes,
                                               const QString& boxName, QLabel** headingLabel) {
    // Eight boxes are named from boxName with their 1-based number, e.g. "Type caption 3" for
    // index 2, under a heading tied to the first box. headingLabel, when not null, receives that
    // heading.
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (int i = 0; i < 8; ++i) {
        boxes[i] = new QLineEdit(column);
        boxes[i]->setAccessibleName(boxName.arg(i + 1));
        boxes[i]->setMinimumWidth(110);
    }
    auto* label = labelFor(heading, boxes[0], column);
    if (headingLabel)
        *headingLabel = label;
    layout->addWidget(label);
    for (QLineEdit* box : boxes)
        layout->addWidget(box);
    layout->addStretch();
    return column;
}

void SetupDatabaseArea::connectCaptions() {
    for (int i = 0; i < 8; ++i) {
        bindEdit(typeCaptions_[i],
                 [this, i](const QString& t) { return model_.editTypeCaption(db_, i, t); });
        bindEdit(styleCaptions_[i],
                 [this, i](const QString& t) { return model_.editStyleCaption(db_, i, t); });
        bindEdit(repertoireCaptions_[i],
                 [this, i](const QString& t) { return model_.editRepertoireCaption(db_, i, t); });
        // Only the type caption boxes are watched; they are the ones refreshColours paints.
        typeCaptions_[i]->installEventFilter(this);
    }
}

bool SetupDatabaseArea::eventFilter(QObject* watched, QEvent* event) {
    // FocusIn covers reaching a box by keyboard, and MouseButtonPress covers a click on a box that
    // already has focus.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn) {
        for (int i = 0; i < 8; ++i) {
            // Selection is skipped when the same target kind, database and index are already
            // selected, so repeated clicks or focus changes on one box do not select it again.
            if (watched == typeCaptions_[i] &&
                !(model_.colours().target() == SetupColours::Target::TypeCaption &&
                  model_.colours().selectedDatabase() == db_ &&
                  model_.colours().selectedType() == i))
                model_.selectTypeCaption(db_, i);
        }
    }
    // Events are never consumed, so the box still gets its click or focus.
    return QWidget::eventFilter(watched, event);
}

void SetupDatabaseArea::fill() {
    const Settings& s = model_.working();
    nickname_->setText(s.databaseNicknames[db_]);
    // The pause and year boxes take the model's text forms, while the nickname and captions are
    // copied from the settings as stored.
    pause_->setText(model_.pauseText(db_));
    duplicateWarning_->setChecked(s.duplicateWarning[db_] != 0);
    (s.showCountryWhilePlaying[db_] ? showCountry_ : showChoreographer_)->setChecked(true);
    (s.coloursByDifficulty(db_) ? colourByDifficulty_ : colourByType_)->setChecked(true);
    yearMin_->setText(model_.yearSliderText(db_, false));
    yearMax_->setText(model_.yearSliderText(db_, true));
    for (int i = 0; i < 8; ++i) {
        typeCaptions_[i]->setText(s.typeCaptions[db_][i]);
        styleCaptions_[i]->setText(s.styleCaptions[db_][i]);
        repertoireCaptions_[i]->setText(s.repertoireCaptions[db_][i]);
    }
    music_->setFolder(s.musicFolder[db_]);
    playedLog_->setFolder(s.playedLogFolder[db_]);
    // Ends with the colour and show-wide refreshes, so caption colours and list visibility match
    // the settings just loaded.
    refreshColours();
    refreshShowWide();
}

void SetupDatabaseArea::refreshColours() {
    const Settings& s = model_.working();
    // paintBox is given each box, the type's stored colour and the model's text colour for that
    // caption.
    for (int i = 0; i < 8; ++i)
        paintBox(typeCaptions_[i], s.typeColours[db_][i],
                 model_.colours().typeCaptionTextColour(db_, i));
}

void SetupDatabaseArea::refreshShowWide() {
    const bool musicWide = model_.showWide(db_, FolderList::Music);
    const bool logWide = model_.showWide(db_, FolderList::PlayedLog);
    // setChecked emits no clicked, so setting these boxes does not report back to the model.
    music_->showWideBox()->setChecked(musicWide);
    playedLog_->showWideBox()->setChecked(logWide);
    music_->setListWidthTwips(model_.folderListWidthTwips(db_, FolderList::Music));
    playedLog_->setListWidthTwips(model_.folderListWidthTwips(db_, FolderList::PlayedLog));
    // The played-log picker and the type caption column are hidden whenever the model reports them
    // as not visible.
    playedLog_->setVisible(model_.playedLogListVisible(db_));
    typeColumn_->setVisible(model_.typeCaptionsVisible(db_));
}
