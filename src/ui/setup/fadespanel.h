#pragma once

#include "queue/fadesettings.h"

#include <QGroupBox>

class QSpinBox;

// The Setup screen's part for the ends of dances: a longest play time with its fade, and the
// fade of Next and Stop. Every change acts at once; 0 is off, as the player always was.
class FadesPanel : public QGroupBox {
    Q_OBJECT
public:
    static const QString heading;            // "Fades"
    static const QString maxPlayCaption;     // "Stop any dance after (minutes)"
    static const QString maxPlayFadeCaption; // "Fade length (seconds)"
    static const QString stopFadeCaption;    // "Next and Stop fade (seconds, 0 cuts)"

    explicit FadesPanel(QWidget* parent = nullptr);

    // Shows the values without announcing them as a change.
    void setValues(const FadeSettings& fades);
    FadeSettings values() const;

    QSpinBox* maxPlayBox() const { return maxPlay_; }
    QSpinBox* maxPlayFadeBox() const { return maxPlayFade_; }
    QSpinBox* stopFadeBox() const { return stopFade_; }

Q_SIGNALS:
    void changed(const FadeSettings& fades);

private:
    QSpinBox* addBox(const QString& caption, int maximum, int row);
    void boxChanged();
    void followMaxPlay();

    QSpinBox* maxPlay_ = nullptr;
    QSpinBox* maxPlayFade_ = nullptr;
    QSpinBox* stopFade_ = nullptr;
    bool filling_ = false;
};
