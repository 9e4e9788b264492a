#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

class Prompter;

// The "Tab Editor" window: the tab files of the "tabs" folder and eight rows of position and
// label for the file chosen. The caption names the file a save writes.
class TabEditorModel : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 8;
    static const QString windowTitle;
    static const QString fileErrorMessage;
    static const QString saveChangesQuestion;

    struct Row {
        QString position;
        QString label;
        bool operator==(const Row&) const = default;
    };

    TabEditorModel(QString programFolder, Prompter& prompter, QObject* parent = nullptr);

    QString tabsFolder() const;
    // The tab files, by name.
    QStringList files() const;
    QString caption() const { return caption_; }
    bool fileChosen() const { return !fileName_.isEmpty(); }
    bool changed() const { return changed_; }
    const Row& row(int i) const { return rows_[std::size_t(i)]; }

    // A click on a file of the list.
    void openFile(const QString& fileName);
    void setPosition(int row, const QString& text);
    void setLabel(int row, const QString& text);
    // "&Save"; false (after "File error") when the file could not be written.
    bool save();
    // "Save and &Exit": true when the window may close.
    bool saveAndExit();
    // The close box: true when the window may close.
    bool closeRequested();

Q_SIGNALS:
    // Rows, caption or the changed mark.
    void contentChanged();

private:
    void markChanged();

    QString programFolder_;
    Prompter& prompter_;
    QString caption_;
    QString fileName_;
    std::array<Row, kRows> rows_{};
    bool changed_ = false;
};
