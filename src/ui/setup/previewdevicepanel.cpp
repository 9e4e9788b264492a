/*
 * Lets the user pick the headphone preview device from a combo box whose first entry is "None",
 * and shows the PreviewOutput's status text below it. A pick by the user is emitted as
 * deviceChosen. PreviewOutput's stateChanged rebuilds both the box and the status, while
 * deviceUnavailable refreshes only the status. setDeviceNames supplies the system's device list.
 * The filling_ flag marks each rebuild in fillBox, so the box's own index changes during it are
 * not reported as picks.
 */
#include "ui/setup/previewdevicepanel.h"

#include "queue/previewoutput.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

const QString PreviewDevicePanel::heading = QStringLiteral("Preview in Headphones");
const QString PreviewDevicePanel::noDevice = QStringLiteral("None");

PreviewDevicePanel::PreviewDevicePanel(PreviewOutput& preview, QWidget* parent)
    : QGroupBox(heading, parent), preview_(preview) {
    setAccessibleName(heading);
    device_ = new QComboBox(this);
    device_->setAccessibleName(QStringLiteral("Preview device"));
    auto* label = new QLabel(QStringLiteral("Preview device:"), this);
    label->setBuddy(device_);
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    status_->setAccessibleDescription(QStringLiteral("State of the preview device"));

    auto* form = new QFormLayout(this);
    form->addRow(label, device_);
    form->addRow(status_);

    connect(device_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index 0 is "None" and is reported as an empty name; -1 occurs while the box is cleared.
        if (filling_ || index < 0)
            return;
        Q_EMIT deviceChosen(index == 0 ? QString() : device_->itemText(index));
    });
    connect(&preview_, &PreviewOutput::stateChanged, this, [this] {
        fillBox();
        refreshStatus();
    });
    connect(&preview_, &PreviewOutput::deviceUnavailable, this, &PreviewDevicePanel::refreshStatus);
    fillBox();
    refreshStatus();
}

void PreviewDevicePanel::setDeviceNames(const QStringList& names) {
    names_ = names;
    fillBox();
}

void PreviewDevicePanel::fillBox() {
    filling_ = true;
    QStringList items{noDevice};
    items += names_;
    const QString chosen = preview_.deviceName();
    // A chosen device missing from names_ is appended, e.g. names {A, B} with chosen C gives
    // {None, A, B, C} and index 3.
    if (!chosen.isEmpty() && !names_.contains(chosen))
        items.append(chosen);
    QStringList shown;
    for (int i = 0; i < device_->count(); ++i)
        shown.append(device_->itemText(i));
    // The items are replaced only when the text differs, so an unchanged list is left alone.
    if (shown != items) {
        device_->clear();
        device_->addItems(items);
    }
    // Searching from 1 keeps a device literally named "None" from matching the placeholder at 0.
    device_->setCurrentIndex(chosen.isEmpty() ? 0 : int(items.indexOf(chosen, 1)));
    filling_ = false;
}

void PreviewDevicePanel::refreshStatus() {
    const QString text = preview_.statusText();
    status_->setText(text);
    status_->setAccessibleName(text);
}
