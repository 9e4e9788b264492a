/*
 * Shows a combo box of the output devices listed by OutputDeviceChoice and a label with the
 * choice's status text. Picking an entry sends the entry's name to choose, and the choice's
 * changed signal brings the box up to date through refresh. While filling_ is set, the box's own
 * index changes are not sent back as choices.
 */
#include "ui/setup/soundoutputpanel.h"

#include "audio/outputdevicechoice.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

const QString SoundOutputPanel::heading = QStringLiteral("Sound Output");
const QString SoundOutputPanel::deviceCaption = QStringLiteral("Output device");

SoundOutputPanel::SoundOutputPanel(OutputDeviceChoice& choice, QWidget* parent)
    : QGroupBox(heading, parent), choice_(choice) {
    setAccessibleName(heading);
    devices_ = new QComboBox(this);
    devices_->setAccessibleName(deviceCaption);
    auto* caption = new QLabel(deviceCaption + QLatin1Char(':'), this);
    caption->setBuddy(devices_);
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setAccessibleDescription(QStringLiteral("Output device in use"));

    auto* form = new QFormLayout(this);
    form->addRow(caption, devices_);
    form->addRow(status_);

    connect(devices_, &QComboBox::currentIndexChanged, this, &SoundOutputPanel::chosen);
    connect(&choice_, &OutputDeviceChoice::changed, this, &SoundOutputPanel::refresh);
    refresh();
}

void SoundOutputPanel::showEvent(QShowEvent* event) {
    QGroupBox::showEvent(event);
    // A device plugged in since the list was last made shows up.
    choice_.refreshDevices();
}

void SoundOutputPanel::chosen(int index) {
    // Index -1 comes when the box is cleared or left empty.
    if (filling_ || index < 0)
        return;
    choice_.choose(devices_->itemData(index).toString());
}

void SoundOutputPanel::refresh() {
    filling_ = true;
    const QList<OutputDeviceChoice::Entry> entries = choice_.entries();
    // Items are compared with the entries by text and by name, in order. Any difference rebuilds
    // the whole list; otherwise the items stay and only the current index is set.
    bool same = devices_->count() == entries.size();
    for (int i = 0; same && i < devices_->count(); ++i)
        same = devices_->itemText(i) == entries[i].text &&
               devices_->itemData(i).toString() == entries[i].name;
    // The list is made again only when it changed, not under the box's own signal.
    if (!same) {
        devices_->clear();
        for (const OutputDeviceChoice::Entry& entry : entries)
            devices_->addItem(entry.text, entry.name);
    }
    // The selection is set while filling_ is still true, so it is not sent back to choose.
    devices_->setCurrentIndex(choice_.chosenEntry());
    filling_ = false;
    const QString status = choice_.statusText();
    status_->setText(status);
    status_->setAccessibleName(status);
}
