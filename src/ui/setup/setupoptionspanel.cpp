/*
 * Builds the Setup screen's general options in three group boxes, for teaser times, general
 * options with the CD drive, and the upcoming-dances display. Every user change goes to
 * SetupScreenModel. fill() loads all controls from the model's working settings and refills the CD
 * drive list from the devices present at that moment. Checkboxes and radio buttons report through
 * clicked, which setChecked in fill() does not emit. The editable CD box reports every text
 * change, so fill() sets filling_ to keep its own clear, addItems and setEditText away from the
 * model.
 */
#include "ui/setup/setupoptionspanel.h"

#include "core/setupscreenmodel.h"
#include "ui/setup/setupwidgethelpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace SetupWidgetHelpers;

namespace {
// Optical drives as the system names them; a disc image (.cue) can be typed in as well.
QStringList cdDevices() {
    QStringList devices;
    // /dev/cdrom comes first when it exists, followed by each /dev/sr* node.
    if (QFileInfo::exists(QStringLiteral("/dev/cdrom")))
        devices << QStringLiteral("/dev/cdrom");
    const QStringList sr =
        QDir(QStringLiteral("/dev")).entryList({QStringLiteral("sr*")}, QDir::System | QDir::Files);
    for (const QString& name : sr)
        devices << QStringLiteral("/dev/") + name;
    return devices;
}

QLineEdit* numberBox(int maxLength, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    // The length cap limits the digits typed: 6 for the teaser times, 2 for weeks and 3 for the
    // wheel amount.
    box->setMaxLength(maxLength);
    box->setMaximumWidth(64);
    return box;
}
} // namespace

SetupOptionsPanel::SetupOptionsPanel(SetupScreenModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    // The three groups stack from top to bottom, and the stretch keeps them packed at the top.
    layout->addWidget(buildTeaser());
    layout->addWidget(buildGeneral());
    layout->addWidget(buildDisplay());
    layout->addStretch();
}

QWidget* SetupOptionsPanel::buildTeaser() {
    auto* group = new QGroupBox(tr("Teaser"), this);
    auto* grid = new QGridLayout(group);
    teaserPlay_ = numberBox(6, group);
    teaserHoldoff_ = numberBox(6, group);
    const QString playTip = tr(" Duration of teaser (snippet of dance) ");
    const QString holdoffTip = tr(" How long to delay after playing teaser snippet of dance ");
    auto* playLabel = labelFor(tr("Teaser play time"), teaserPlay_, group);
    auto* holdoffLabel = labelFor(tr("Teaser holdoff time"), teaserHoldoff_, group);
    // Each tip goes on both the label and the box, so hovering either one shows it.
    playLabel->setToolTip(playTip);
    teaserPlay_->setToolTip(playTip);
    holdoffLabel->setToolTip(holdoffTip);
    teaserHoldoff_->setToolTip(holdoffTip);
    grid->addWidget(playLabel, 0, 0);
    grid->addWidget(teaserPlay_, 0, 1);
    grid->addWidget(new QLabel(tr("seconds"), group), 0, 2);
    grid->addWidget(holdoffLabel, 1, 0);
    grid->addWidget(teaserHoldoff_, 1, 1);
    grid->addWidget(new QLabel(tr("seconds"), group), 1, 2);
    grid->setColumnStretch(3, 1);

    bindEdit(teaserPlay_, [this](const QString& t) { return model_.editTeaserPlay(t); });
    bindEdit(teaserHoldoff_, [this](const QString& t) { return model_.editTeaserHoldoff(t); });
    return group;
}

QWidget* SetupOptionsPanel::buildGeneral() {
    auto* group = new QGroupBox(tr("Options"), this);
    auto* grid = new QGridLayout(group);

    cdDrive_ = new QComboBox(group);
    // The box stays editable, and its text, not a selected index, is what goes to the model.
    cdDrive_->setEditable(true);
    cdDrive_->setMinimumWidth(150);
    grid->addWidget(labelFor(tr("CD drive"), cdDrive_, group), 0, 0);
    grid->addWidget(cdDrive_, 0, 1, 1, 2);

    weeks_ = numberBox(2, group);
    grid->addWidget(labelFor(tr("Weeks for 'recently taught' button"), weeks_, group), 1, 0);
    grid->addWidget(weeks_, 1, 1);

    // Three characters fit the 999 upper bound shown in the range label.
    wheel_ = numberBox(3, group);
    const QString wheelTip =
        tr(" Set number of dances to scroll.  Applies only for Selector panel (your database) ");
    auto* wheelLabel = labelFor(tr("Mousewheel Scroll Amount"), wheel_, group);
    wheelLabel->setToolTip(wheelTip);
    wheel_->setToolTip(wheelTip);
    grid->addWidget(wheelLabel, 2, 0);
    grid->addWidget(wheel_, 2, 1);
    grid->addWidget(new QLabel(tr("2 - 999"), group), 2, 2);

    tradPopups_ = new QCheckBox(tr("Use Traditional Verification Popups"), group);
    tradPopups_->setToolTip(
        tr(" Additional confirmation messages for deleting dance, quitting program, etc "));
    pathTooltips_ = new QCheckBox(tr("Selector Path Tooltips"), group);
    pathTooltips_->setToolTip(tr(" Pop up path to music file in Selector panel "));
    grid->addWidget(tradPopups_, 3, 0, 1, 3);
    grid->addWidget(pathTooltips_, 4, 0, 1, 3);
    grid->setColumnStretch(2, 1);

    // editTextChanged fires for programmatic changes as well, unlike the clicked signals used
    // elsewhere, hence the filling_ check.
    connect(cdDrive_, &QComboBox::editTextChanged, this, [this](const QString& drive) {
        if (!filling_)
            model_.setCdDrive(drive);
    });
    bindEdit(weeks_, [this](const QString& t) { return model_.editWeeks(t); });
    bindEdit(wheel_, [this](const QString& t) { return model_.editWheel(t); });
    connect(tradPopups_, &QCheckBox::clicked, this, [this](bool on) { model_.setTradPopups(on); });
    connect(pathTooltips_, &QCheckBox::clicked, this,
            [this](bool on) { model_.setPathTooltips(on); });
    return group;
}

QWidget* SetupOptionsPanel::buildDisplay() {
    auto* group = new QGroupBox(tr("Upcoming Dances Window (Dance Hall Display)"), this);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(4);

    showCountries_ = new QRadioButton(tr("Countries"), group);
    showComplexity_ = new QRadioButton(tr("Complexity"), group);
    // All four radios share this group box as parent, so auto-exclusivity would make them one set;
    // the two QButtonGroups split them into two independent pairs.
    auto* show = new QButtonGroup(group);
    show->addButton(showCountries_);
    show->addButton(showComplexity_);
    grid->addWidget(new QLabel(tr("Show"), group), 0, 0);
    grid->addWidget(showCountries_, 0, 1);
    grid->addWidget(showComplexity_, 0, 2);

    screenSaver_ = new QRadioButton(tr("Screen Saver (single monitor)"), group);
    secondMonitor_ = new QRadioButton(tr("On 2nd monitor (not screen saver)"), group);
    auto* type = new QButtonGroup(group);
    type->addButton(screenSaver_);
    type->addButton(secondMonitor_);
    grid->addWidget(new QLabel(tr("Type"), group), 1, 0);
    grid->addWidget(screenSaver_, 1, 1, 1, 2);
    grid->addWidget(secondMonitor_, 2, 1, 1, 2);

    hideLegend_ = new QCheckBox(tr("Hide legend"), group);
    higherContrast_ = new QCheckBox(tr("Higher contrast"), group);
    showDuration_ = new QCheckBox(tr("Show dance duration"), group);
    grid->addWidget(hideLegend_, 3, 1, 1, 2);
    grid->addWidget(higherContrast_, 4, 1, 1, 2);
    grid->addWidget(showDuration_, 5, 1, 1, 2);
    grid->setColumnStretch(2, 1);

    // Each radio sends a fixed value, so each pair maps onto one boolean in the model.
    connect(showCountries_, &QRadioButton::clicked, this,
            [this] { model_.setDisplayShowsComplexity(false); });
    connect(showComplexity_, &QRadioButton::clicked, this,
            [this] { model_.setDisplayShowsComplexity(true); });
    connect(screenSaver_, &QRadioButton::clicked, this, [this] { model_.setScreenSaver(true); });
    connect(secondMonitor_, &QRadioButton::clicked, this, [this] { model_.setScreenSaver(false); });
    connect(hideLegend_, &QCheckBox::clicked, this, [this](bool on) { model_.setHideLegend(on); });
    connect(higherContrast_, &QCheckBox::clicked, this,
            [this](bool on) { model_.setHigherContrast(on); });
    connect(showDuration_, &QCheckBox::clicked, this,
            [this](bool on) { model_.setShowDuration(on); });
    return group;
}

void SetupOptionsPanel::fill() {
    const Settings& s = model_.working();
    // filling_ guards the CD box while its list and text are replaced below.
    filling_ = true;
    teaserPlay_->setText(model_.teaserPlayText());
    teaserHoldoff_->setText(model_.teaserHoldoffText());
    // The device list is rebuilt on each fill, so drives attached since the last fill appear; the
    // saved text is set afterwards even if it names no listed device.
    cdDrive_->clear();
    cdDrive_->addItems(cdDevices());
    cdDrive_->setEditText(s.cdDrive);
    weeks_->setText(model_.weeksText());
    wheel_->setText(s.wheelScrollAmount);
    // For each radio pair below, only the matching button is checked, and its button group
    // unchecks the partner.
    tradPopups_->setChecked(s.doTradPopups);
    pathTooltips_->setChecked(s.doPathTooltips);
    (s.displayShowsComplexity() ? showComplexity_ : showCountries_)->setChecked(true);
    (s.screenSaverOn() ? screenSaver_ : secondMonitor_)->setChecked(true);
    hideLegend_->setChecked(s.hideLegend);
    higherContrast_->setChecked(s.higherContrast);
    showDuration_->setChecked(s.showDurationOnDisplay);
    filling_ = false;
}
