#pragma once

#include "audio/playercontrolsview.h"

#include <QObject>
#include <QString>

// The state of the player controls beside the queue, as the Programmer sees it: the sliders,
// the speed display, the pause-time box, the buttons and indicators, the progress marker, and the
// dates of the dance now playing. The player reads the marker, the sliders and the current path
// from here when it reopens a dance.
class PlayerControlsModel : public QObject, public PlayerControlsView {
    Q_OBJECT
public:
    static constexpr int kTempoMin = -99;
    static constexpr int kTempoMax = 100;
    static constexpr int kVolumeMin = -4000;
    static constexpr int kVolumeMax = 0;
    static constexpr int kMarkerMax = 3900;
    static const QString pauseCaption;   // "Pause"
    static const QString unPauseCaption; // "Un- Pause"
    static const QString stoppedCaption; // "Stopped"
    static const QString teaserCaption;  // "Teaser in Progress"
    static const QString cdPlayingText;  // "cd playing"

    explicit PlayerControlsModel(QObject* parent = nullptr) : QObject(parent) {}

    // PlayerControlsView
    QString CurrentDancePath() const override { return currentDancePath_; }
    int ProgressMarker() const override { return marker_; }
    int tempoSlider() const override { return tempo_; }
    int volumeSlider() const override { return volume_; }

    const QString& speedDisplay() const { return speedDisplay_; }
    const QString& pauseText() const { return pauseText_; }
    // The pause between dances in force, in seconds.
    double pauseSeconds() const { return pauseSeconds_; }
    // "Pause" or "Un- Pause"; the button is cyan while it reads "Un- Pause".
    const QString& pauseButtonCaption() const { return pauseButton_; }
    bool unPauseShown() const { return pauseButton_ == unPauseCaption; }
    bool playEnabled() const { return playEnabled_; }
    bool pauseEnabled() const { return pauseEnabled_; }
    bool stoppedShown() const { return stopped_; }
    bool teaserShown() const { return teaser_; }
    // Green while the sequence runs, red when it does not.
    bool markerGreen() const { return markerGreen_; }
    bool clockFaceGreen() const { return clockFaceGreen_; }
    const QString& lastPlayedText() const { return lastPlayed_; }
    const QString& lastTaughtText() const { return lastTaught_; }

    // Plain setters, clamped to the control's range; the rules live with the sequencer.
    void setTempoSlider(int value);
    void setSpeedDisplay(const QString& text) { set(speedDisplay_, text); }
    void setVolumeSlider(int value);
    void setPauseText(const QString& text) { set(pauseText_, text); }
    void setPauseSeconds(double seconds);
    void setPauseButtonCaption(const QString& caption) { set(pauseButton_, caption); }
    void setPlayEnabled(bool on) { set(playEnabled_, on); }
    void setPauseEnabled(bool on) { set(pauseEnabled_, on); }
    void setStoppedShown(bool on) { set(stopped_, on); }
    void setTeaserShown(bool on) { set(teaser_, on); }
    void setMarkerGreen(bool on) { set(markerGreen_, on); }
    void setClockFaceGreen(bool on) { set(clockFaceGreen_, on); }
    void setProgressMarker(int marker);
    void setCurrentDancePath(const QString& path) { set(currentDancePath_, path); }
    void setLastPlayedText(const QString& text) { set(lastPlayed_, text); }
    void setLastTaughtText(const QString& text) { set(lastTaught_, text); }

Q_SIGNALS:
    void changed();
    // Only the marker moved: ten times a second, so the bar need not redraw everything else.
    void markerChanged(int marker);

private:
    template <typename T> void set(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        Q_EMIT changed();
    }

    QString currentDancePath_;
    int marker_ = 0;
    int tempo_ = 0;
    int volume_ = 0;
    QString speedDisplay_ = QStringLiteral("0");
    QString pauseText_;
    double pauseSeconds_ = 0;
    QString pauseButton_ = pauseCaption;
    bool playEnabled_ = true;
    bool pauseEnabled_ = true;
    bool stopped_ = false;
    bool teaser_ = false;
    bool markerGreen_ = false;
    bool clockFaceGreen_ = false;
    QString lastPlayed_;
    QString lastTaught_;
};
