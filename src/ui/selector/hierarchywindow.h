#pragma once

#include <QWidget>
#include <array>

class CountryHierarchy;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The window "Define Country Hierarchy": sixteen rows of a region name and its list of
// countries, the drop-down that adds countries to the chosen row and "&Save Hierarchy". It
// shows CountryHierarchy and hands every edit to it.
class HierarchyWindow : public QWidget {
    Q_OBJECT
public:
    explicit HierarchyWindow(CountryHierarchy& hierarchy, QWidget* parent = nullptr);

    QLineEdit* nameBox(int row) const { return names_[std::size_t(row)]; }
    QLineEdit* countriesBox(int row) const { return countries_[std::size_t(row)]; }
    QComboBox* countryDropDown() const { return dropDown_; }
    QLabel* dropDownLabel() const { return dropDownLabel_; }
    QPushButton* saveButton() const { return save_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    int rowOf(QObject* box) const;

    CountryHierarchy& hierarchy_;
    QGridLayout* grid_;
    std::array<QLineEdit*, 16> names_{};
    std::array<QLineEdit*, 16> countries_{};
    QWidget* dropDownArea_;
    QLabel* dropDownLabel_;
    QComboBox* dropDown_;
    QPushButton* save_;
    bool syncing_ = false;
};
