#pragma once

#include "core/dancerecord.h"

#include <QDialog>
#include <functional>
#include <vector>

class Prompter;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SetupFolderPicker;

// "Export Selected Dance List": where to write the dances the Selector shows, under which name
// and in which form. Every opening starts from the defaults; "&Ok" writes and closes, and a
// file that cannot be written is told while the window stays open for another try.
class ExportWindow : public QDialog {
    Q_OBJECT
public:
    using Dances = std::function<std::vector<const DanceRecord*>()>;

    ExportWindow(Dances dances, Prompter& prompter, QWidget* parent = nullptr);

    // Shows the window with its defaults: the folder, the default name, the text form.
    void open(const QString& folder);

    SetupFolderPicker* folderPicker() const { return picker_; }
    QLineEdit* nameBox() const { return name_; }
    QRadioButton* textChoice() const { return text_; }
    QRadioButton* csvChoice() const { return csv_; }
    QPushButton* okButton() const { return ok_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void write();

    Dances dances_;
    Prompter& prompter_;
    SetupFolderPicker* picker_;
    QLineEdit* name_;
    QRadioButton* text_;
    QRadioButton* csv_;
    QPushButton* ok_;
};
