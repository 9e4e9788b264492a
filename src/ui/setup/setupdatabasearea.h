#pragma once

#include "core/settings.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class SetupFolderPicker;
class SetupScreenModel;

// The area of one database on the Setup screen: its nickname, pause, switches, year range,
// the type, style and repertoire captions and the two folder lists.
class SetupDatabaseArea : public QWidget {
    Q_OBJECT
public:
    SetupDatabaseArea(SetupScreenModel& model, DatabaseIndex db, QWidget* parent = nullptr);

    // Every control from the model's working copy.
    void fill();
    // The type caption boxes in their colours.
    void refreshColours();
    // "Show wide" hides and widens lists.
    void refreshShowWide();

    QLineEdit* nicknameBox() const { return nickname_; }
    QLineEdit* typeCaptionBox(int type) const { return typeCaptions_[type]; }
    QLineEdit* pauseBox() const { return pause_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSettingsRows();
    QWidget* buildCaptionColumn(const QString& heading, std::array<QLineEdit*, 8>& boxes,
                                const QString& boxName, QLabel** headingLabel);
    void connectCaptions();

    SetupScreenModel& model_;
    DatabaseIndex db_;
    QLineEdit* nickname_ = nullptr;
    QLineEdit* pause_ = nullptr;
    QCheckBox* duplicateWarning_ = nullptr;
    QRadioButton* showCountry_ = nullptr;
    QRadioButton* showChoreographer_ = nullptr;
    QRadioButton* colourByType_ = nullptr;
    QRadioButton* colourByDifficulty_ = nullptr;
    QLineEdit* yearMin_ = nullptr;
    QLineEdit* yearMax_ = nullptr;
    std::array<QLineEdit*, 8> typeCaptions_{};
    std::array<QLineEdit*, 8> styleCaptions_{};
    std::array<QLineEdit*, 8> repertoireCaptions_{};
    QWidget* typeColumn_ = nullptr;
    SetupFolderPicker* music_ = nullptr;
    SetupFolderPicker* playedLog_ = nullptr;
};
