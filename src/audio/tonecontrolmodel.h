#pragma once

#include "audio/tonepresets.h"
#include "audio/tonesliders.h"

#include <QObject>
#include <QStringList>

class Prompter;
class bassplayer;

// What the Tone Control window shows and does, kept apart from the widgets: the four sliders
// (the tone settings of the whole program, applied to the player as they move), the six preset
// buttons, the name box and the preset commands.
class ToneControlModel : public QObject {
    Q_OBJECT
public:
    static constexpr int presetButtons = 6;
    static constexpr int maxNameLength = 12;

    // The player may be null (no sound, as in some tests); it reads the sliders from now on.
    ToneControlModel(bassplayer* player, QString programFolder, Prompter& prompter,
                     QObject* parent = nullptr);
    ~ToneControlModel() override;

    ToneSliders& sliders() { return sliders_; }
    const ToneSliders& sliders() const { return sliders_; }

    // Six captions, the first six presets' names; empty where there are fewer presets.
    QStringList buttonCaptions() const { return captions_; }
    QString presetName() const { return name_; }
    void setPresetName(const QString& name);

    // Lists the preset files again and refills the button captions.
    void refreshButtons();
    // The name box shows the preset's name and the sliders take its values. An empty caption
    // does nothing.
    void choosePreset(int button);
    void savePreset();
    void deletePreset();
    // Sliders to 10, 10, 10 and 20: flat, no reverb.
    void reset();
    // At start-up: the buttons are filled and the first preset is chosen.
    void applyFirstPreset();

    // The notice shown once per run when a database is opened while the reverb is on.
    static QString reverbNoticeText();

Q_SIGNALS:
    void buttonsChanged();
    void presetNameChanged(const QString& name);

private:
    void applyBand(int band);

    bassplayer* player_;
    Prompter& prompter_;
    TonePresets presets_;
    ToneSliders sliders_;
    QStringList files_;
    QStringList captions_;
    QString name_;
};
