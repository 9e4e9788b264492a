#pragma once

#include <QGroupBox>
#include <array>

class QLineEdit;
class SetupScreenModel;

// "Programmer Names": sixteen boxes in four rows of four.
class SetupProgrammerNames : public QGroupBox {
    Q_OBJECT
public:
    explicit SetupProgrammerNames(SetupScreenModel& model, QWidget* parent = nullptr);
    void fill();
    QLineEdit* nameBox(int slot) const { return boxes_[slot]; }

private:
    SetupScreenModel& model_;
    std::array<QLineEdit*, 16> boxes_{};
};
