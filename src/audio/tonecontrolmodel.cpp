/*
 * Ties the sliders, the preset files and the player together. The constructor hands the sliders to
 * the player and passes each slider change on band by band. refreshButtons keeps files_ and
 * captions_ in step, so that a button's index picks its file. Preset commands go through
 * TonePresets and report problems through the prompter.
 */
#include "audio/tonecontrolmodel.h"

#include "audio/bassplayer.h"
#include "core/prompter.h"

ToneControlModel::ToneControlModel(bassplayer* player, QString programFolder, Prompter& prompter,
                                   QObject* parent)
    : QObject(parent), player_(player), prompter_(prompter), presets_(std::move(programFolder)) {
    // captions_ always holds presetButtons entries, so refreshButtons and choosePreset can index
    // it directly.
    for (int i = 0; i < presetButtons; ++i)
        captions_ << QString();
    if (player_)
        player_->setToneSliders(&sliders_);
    connect(&sliders_, &ToneSliders::valueChanged, this, [this](int band) { applyBand(band); });
}

ToneControlModel::~ToneControlModel() {
    // Detaches only if the player still reads these sliders, leaving another model's sliders in
    // place.
    if (player_ && player_->toneSliders() == &sliders_)
        player_->setToneSliders(nullptr);
}

void ToneControlModel::applyBand(int band) {
    if (!player_)
        return;
    // Only the band that moved is passed to the player; any other band number does nothing.
    switch (band) {
    case ToneSliders::Bass:
        player_->set_bass(0);
        break;
    case ToneSliders::Midrange:
        player_->set_mid(0);
        break;
    case ToneSliders::Treble:
        player_->set_treb(0);
        break;
    case ToneSliders::Reverb:
        player_->set_reverb(0);
        break;
    }
}

void ToneControlModel::setPresetName(const QString& name) {
    // A name over maxNameLength is cut to it, and an unchanged name emits no signal.
    const QString limited = name.left(maxNameLength);
    if (limited == name_)
        return;
    name_ = limited;
    Q_EMIT presetNameChanged(name_);
}

void ToneControlModel::refreshButtons() {
    files_ = presets_.files();
    for (int i = 0; i < presetButtons; ++i)
        captions_[i] = i < files_.size() ? files_.at(i).chopped(4) : QString();
    Q_EMIT buttonsChanged();
}

void ToneControlModel::choosePreset(int button) {
    if (button < 0 || button >= presetButtons || captions_.at(button).isEmpty())
        return;
    // The name box changes even if the file then cannot be read; the sliders change only on a
    // successful read.
    setPresetName(captions_.at(button));
    TonePresets::Values values{};
    if (button < files_.size() && presets_.read(files_.at(button), values))
        sliders_.setAll(values);
}

void ToneControlModel::savePreset() {
    if (name_.isEmpty()) {
        prompter_.inform(QStringLiteral("You must specify a preset name"));
        return;
    }
    if (!TonePresets::validName(name_)) {
        prompter_.inform(QStringLiteral("Invalid preset name"));
        return;
    }
    QString error;
    if (!presets_.write(name_, sliders_.values(), &error))
        prompter_.inform(
            QStringLiteral("The preset \"%1\" could not be saved: %2").arg(name_, error));
    // The buttons are refreshed even after a failed write.
    refreshButtons();
}

void ToneControlModel::deletePreset() {
    // Only a valid name can name a preset file; anything else would reach outside the folder.
    presets_.remove(name_);
    refreshButtons();
    setPresetName(QString());
}

void ToneControlModel::reset() {
    sliders_.reset();
}

void ToneControlModel::applyFirstPreset() {
    refreshButtons();
    // The first button is the first file in TonePresets order, so a name starting with "~" wins
    // over the rest.
    choosePreset(0);
}

QString ToneControlModel::reverbNoticeText() {
    return QStringLiteral("FYI only:  Reverb is on.\n\n- If you don't want that, bring up Tone "
                          "Control\n (Main menu/Utilities) and alter *first* tone preset");
}
