#include "app/previewwiring.h"

#include "audio/engineplayer.h"
#include "audio/outputdevices.h"
#include "core/clock.h"
#include "core/dancedatabase.h"
#include "core/noticeframe.h"
#include "core/settings.h"
#include "queue/dancelevelling.h"
#include "queue/programqueue.h"
#include "queue/queuepreview.h"
#include "queue/selectorsnippet.h"
#include "ui/main/mainwindow.h"
#include "ui/setup/previewdevicepanel.h"
#include "ui/setup/setupscreen.h"

#include <QAction>
#include <QEvent>

const QString PreviewWiring::settingName = QStringLiteral("PreviewDevice");
const QString PreviewWiring::previewCaption = QStringLiteral("Preview in Headphones");
const QString PreviewWiring::stopCaption = QStringLiteral("Stop Preview");
const QString PreviewWiring::nothingToPreviewNotice =
    QStringLiteral("No dance in the Program queue to preview");

namespace {
constexpr std::chrono::milliseconds kWatchInterval{500};
constexpr std::chrono::seconds kNoticeTime{6};
} // namespace

PreviewWiring::PreviewWiring(Parts parts)
    : p_(std::move(parts)), output_(std::make_unique<PreviewOutput>(p_.openPlayer)),
      watch_(p_.clock.createTimer()) {
    p_.snippet.setPreview(output_.get());
    // The headphones hear a dance at the level the hall would.
    output_->setLevelling(
        [this](const DanceRecord& dance) { return danceLevelling(p_.settings, dance); });

    // The sound system is probed for the list only when the Setup screen shows it, not at
    // start: the stored choice shows without it.
    panel_ = new PreviewDevicePanel(*output_);
    p_.setupScreen.addSection(panel_);
    connect(panel_, &PreviewDevicePanel::deviceChosen, this, &PreviewWiring::chooseDevice);
    panelObject_ = panel_;
    panel_->installEventFilter(this);

    connect(output_.get(), &PreviewOutput::stateChanged, this, &PreviewWiring::followState);
    connect(output_.get(), &PreviewOutput::deviceUnavailable, this, [this](const QString& name) {
        p_.notice.smallMsgBoxOnFor(
            QStringLiteral("The preview device \"%1\" is not available").arg(name), kNoticeTime);
    });
    watch_->setCallback([this] {
        output_->check();
        // The hall moved to the headphones' device (chosen in the Setup screen): the preview
        // must not be heard there.
        if (output_->available() && p_.hallDevice && p_.hallDevice() == output_->deviceName())
            output_->letGo();
    });
    followState();
}

PreviewWiring::~PreviewWiring() {
    p_.snippet.setPreview(nullptr);
    watch_->stop();
    // The panel speaks to the headphones; it goes first.
    if (panel_)
        panel_->removeEventFilter(this);
    delete panel_.data();
    delete previewAction_.data();
    delete stopAction_.data();
}

void PreviewWiring::applyStoredSettings() {
    const QString stored = p_.settings.laterLine(settingName).trimmed();
    if (stored != output_->deviceName() || (!stored.isEmpty() && !output_->available()))
        output_->setDevice(stored);
}

void PreviewWiring::chooseDevice(const QString& name) {
    if (p_.settings.laterLine(settingName) != name)
        p_.settings.setLaterLine(settingName, name);
    output_->setDevice(name);
}

void PreviewWiring::previewQueueDance() {
    if (output_->deviceName().isEmpty())
        return;
    const int index = QueuePreview::danceToPreview(p_.queue, p_.database);
    if (index < 0) {
        p_.notice.smallMsgBoxOnFor(nothingToPreviewNotice, kNoticeTime);
        return;
    }
    const DanceRecord& dance = p_.database[index];
    if (!output_->play(dance) && output_->available())
        p_.notice.smallMsgBoxOnFor(
            QStringLiteral("%1 could not be opened for the preview").arg(dance.displayName),
            kNoticeTime);
}

void PreviewWiring::followState() {
    // The menu holds the headphones' entries only while a preview device is chosen: without
    // one the menus are what they always were.
    const bool chosen = !output_->deviceName().isEmpty();
    if (chosen && !previewAction_) {
        previewAction_ = p_.mainWindow.addMenuEntry(MainWindow::Menu::PlayerControl, previewCaption,
                                                    QKeySequence(QStringLiteral("Ctrl+K")));
        stopAction_ = p_.mainWindow.addMenuEntry(MainWindow::Menu::PlayerControl, stopCaption,
                                                 QKeySequence(QStringLiteral("Ctrl+Shift+K")));
        connect(previewAction_, &QAction::triggered, this, &PreviewWiring::previewQueueDance);
        connect(stopAction_, &QAction::triggered, output_.get(), &PreviewOutput::stop);
    } else if (!chosen && previewAction_) {
        delete previewAction_.data();
        delete stopAction_.data();
    }
    if (stopAction_)
        stopAction_->setEnabled(output_->playing());
    if (output_->available() && !watch_->isActive())
        watch_->start(kWatchInterval);
    else if (!output_->available())
        watch_->stop();
}

bool PreviewWiring::eventFilter(QObject* watched, QEvent* event) {
    // The list is probed as the Setup screen shows it, so a device plugged in since appears.
    if (event->type() == QEvent::Show && watched == panelObject_ && panel_ && p_.deviceNames)
        panel_->setDeviceNames(p_.deviceNames());
    return QObject::eventFilter(watched, event);
}

PreviewOutput::PlayerFactory PreviewWiring::enginePlayers(std::function<EnginePlayer*()> hall,
                                                          bool nullOutput) {
    return [hall = std::move(hall),
            nullOutput](const QString& name) -> std::unique_ptr<bassplayer> {
        const EnginePlayer* main = hall ? hall() : nullptr;
        if (!main || name.isEmpty())
            return nullptr;
        if (!nullOutput && name == hallDeviceName(*main))
            return nullptr;
        FormatPermissions permissions = main->permissions();
        // The CD reader lives in a module that goes with the evening's player.
        permissions.cdReader = nullptr;
        AudioEngine::Options options;
        options.stretcher = PreviewOutput::stretcher;
        if (nullOutput)
            options.output = AudioEngine::OutputMode::Null;
        options.deviceName = name;
        auto player = std::make_unique<EnginePlayer>(std::move(options), std::move(permissions));
        // A device that did not open leaves the engine on its null output: no headphones, and
        // never a fallback to the default device, which may well be the hall's.
        if (!player->initialiseDevice() || !player->onWantedOutput())
            return nullptr;
        return player;
    };
}

namespace {

QString hallDeviceIn(const EnginePlayer& hall, const QList<OutputDevice>& devices) {
    const QString chosen = hall.engine().deviceName();
    if (!chosen.isEmpty())
        return chosen;
    // The hall plays on the system's default device, which the list gives first.
    return devices.isEmpty() ? QString() : devices.first().name;
}

} // namespace

QString PreviewWiring::hallDeviceName(const EnginePlayer& hall) {
    return hallDeviceIn(hall, OutputDevices::list());
}

QStringList PreviewWiring::presentDeviceNames(const EnginePlayer* hall) {
    const QList<OutputDevice> devices = OutputDevices::list();
    const QString hallDevice = hall ? hallDeviceIn(*hall, devices) : QString();
    QStringList names;
    for (const OutputDevice& device : devices) {
        if (device.name != hallDevice)
            names.append(device.name);
    }
    return names;
}
