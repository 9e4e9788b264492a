#pragma once

#include <QWidget>
#include <array>
#include <functional>

class DanceEditorModel;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The field editors of the dance editor: name, dates, speed, volume, duration, country,
// choreographer, year, the option groups, repertoire and comment. Each forwards what the
// Programmer does to the model and shows what the model holds.
class DanceEditorFields : public QWidget {
    Q_OBJECT
public:
    explicit DanceEditorFields(DanceEditorModel& model, QWidget* parent = nullptr);

    void sync();
    // "Show &Wide" hides the option frames to make room for the file lists.
    void setOptionFramesShown(bool shown);
    QLineEdit* nameBox() const { return name_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildTopRows();
    QWidget* buildNumbers();
    QWidget* buildLists();
    QWidget* buildOptions();
    struct Option {
        QString caption;
        int id;
        QString accessibleName; // for options without a caption
    };
    QGroupBox* optionGroup(const QString& title, QButtonGroup*& group, const QList<Option>& options,
                           int columns = 1);
    void onTextChanged(QLineEdit* box, std::function<void(const QString&)> changed);
    void onOptionChosen(QButtonGroup* group, std::function<void(int)> choose);
    void syncOptions();
    static void checkOption(QButtonGroup* group, int id);

    DanceEditorModel& model_;
    QLineEdit* name_ = nullptr;
    QLabel* lastPlayed_ = nullptr;
    std::array<QComboBox*, 3> date_{};
    QPushButton* today_ = nullptr;
    QLineEdit* speed_ = nullptr;
    QLineEdit* volume_ = nullptr;
    QLabel* duration_ = nullptr;
    QComboBox* country_ = nullptr;
    QComboBox* choreographer_ = nullptr;
    QComboBox* year_ = nullptr;
    QLineEdit* comment_ = nullptr;
    QButtonGroup* complexity_ = nullptr;
    QButtonGroup* energy_ = nullptr;
    QButtonGroup* type_ = nullptr;
    QButtonGroup* style_ = nullptr;
    QButtonGroup* preferred_ = nullptr;
    std::array<QCheckBox*, 8> repertoire_{};
    std::array<QGroupBox*, 4> optionFrames_{};
    bool syncing_ = false;
};
