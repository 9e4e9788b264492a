#pragma once

#include <QStringList>
#include <QWidget>

class QListWidget;

class DanceEditorFields;
class DanceEditorFilePanel;
class DanceEditorModel;
class DanceEditorNotice;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The dance editor window ("Update a dance", "Add individual dances", "Add all the new dances
// in selected directory"). It stays above the other windows, renders the editor model and
// forwards every input to it; the window sees the editor's keys before its controls do.
class DanceEditorWindow : public QWidget {
    Q_OBJECT
public:
    explicit DanceEditorWindow(DanceEditorModel& model, QWidget* parent = nullptr);
    ~DanceEditorWindow() override;

Q_SIGNALS:
    // "Add Accent &Marks": the Accented Characters window should show beside the editor.
    void accentMarksRequested();
    // "&Change filename of music file or move it to another directory. ..."
    void changeFileNameRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildButtons();
    QWidget* buildStepping();
    void rebuildFields();
    void opened();
    void fitScreen();
    void scheduleSync();
    void sync();
    void applyColours();

    DanceEditorModel& model_;
    QVBoxLayout* fieldsHolder_;
    DanceEditorFields* fields_ = nullptr;
    DanceEditorFilePanel* files_;
    // Import mode: the names of the dropped files, in place of the file panel.
    QWidget* imported_;
    QListWidget* importedList_;
    QStringList importedShown_;
    DanceEditorNotice* notice_;
    QLabel* instruction_;
    QLabel* hint_;
    QLabel* tooltipNote_;
    QProgressBar* progress_;
    QWidget* stepping_;
    QPushButton* undo_;
    QPushButton* remove_;
    QPushButton* changeFileName_;
    QPushButton* listen_;
    QPushButton* accents_;
    QPushButton* addSelected_;
    QPushButton* addFolder_;
    QCheckBox* subfolders_;
    QCheckBox* retain_;
    QPushButton* help_;
    QPushButton* close_;
    bool syncPending_ = false;
};
