#pragma once

#include <QHash>
#include <QList>
#include <QWidget>
#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class SelectorModel;

// The criteria controls of the Selector: complexity, type, energy and style options, country
// and choreographer lists, the time period sliders, the week boxes, repertoire boxes, "Show
// preferred", "Search using substrings" and the two clearing buttons. Every control forwards to
// SelectorModel and shows what the model holds.
class SelectorCriteriaPanel : public QWidget {
    Q_OBJECT
public:
    explicit SelectorCriteriaPanel(SelectorModel& selector, QWidget* parent = nullptr);

    QComboBox* countryBox() const { return country_; }
    QComboBox* choreographerBox() const { return choreographer_; }
    QLineEdit* weekBox(int i) const { return weeks_[std::size_t(i)]; }
    QCheckBox* useRangeBox() const { return useRange_; }
    QCheckBox* substringsBox() const { return substrings_; }
    QPushButton* superClearButton() const { return superClear_; }

public Q_SLOTS:
    // Re-reads every control from the model: captions, lists, ranges and values.
    void refresh();

Q_SIGNALS:
    // The "Country" frame was double-clicked: the display switches country and complexity.
    void countryFrameDoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* optionFrame(const QString& title, QButtonGroup*& group,
                           const QList<std::pair<QString, int>>& options,
                           QList<QRadioButton*>* buttons = nullptr);
    QWidget* buildCountry();
    QWidget* buildChoreographer();
    QWidget* buildTimePeriod();
    QWidget* buildWeeks();
    QWidget* buildRepertoire();
    void onOptionChosen(QButtonGroup* group, std::function<void(int)> set);
    void checkValue(QButtonGroup* group, int value);
    static void setItems(QComboBox* box, const QStringList& items);

    SelectorModel& selector_;
    QButtonGroup* complexity_ = nullptr;
    QButtonGroup* type_ = nullptr;
    QButtonGroup* energy_ = nullptr;
    QButtonGroup* style_ = nullptr;
    QHash<QButtonGroup*, QList<int>> optionValues_; // by the group's id: the criterion's value
    // Set while refresh() writes the model's values into the controls.
    bool updating_ = false;
    QList<QRadioButton*> typeButtons_;
    QList<QRadioButton*> styleButtons_;
    QGroupBox* countryFrame_ = nullptr;
    QComboBox* country_ = nullptr;
    QRadioButton* allCountries_ = nullptr;
    QComboBox* choreographer_ = nullptr;
    QCheckBox* useRange_ = nullptr;
    QSlider* from_ = nullptr;
    QSlider* to_ = nullptr;
    QLabel* fromValue_ = nullptr;
    QLabel* toValue_ = nullptr;
    std::array<QLineEdit*, 4> weeks_{};
    std::array<QCheckBox*, 8> repertoire_{};
    QCheckBox* preferred_ = nullptr;
    QCheckBox* substrings_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* superClear_ = nullptr;
};
