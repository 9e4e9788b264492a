#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>

class HoverStrip;
class QComboBox;
class QDrag;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QTableView;
class TabularTableModel;
class TabularView;

// The tabular view's frame: the hint line, the count, the "edit"/"lock" button, the arrow
// buttons for the comment column, the table itself and the cell editors that open over it.
// It shows what TabularView holds and hands every click to it. The table is named "Tabular
// View" for assistive technology; its cells are its accessible children, named by their text.
class TabularPanel : public QWidget {
    Q_OBJECT
public:
    TabularPanel(TabularView& view, HoverStrip& hover, QWidget* parent = nullptr);
    ~TabularPanel() override;

    QTableView* table() const { return table_; }
    QLabel* hintLabel() const { return hint_; }
    QLabel* countLabel() const { return count_; }
    QPushButton* editButton() const { return edit_; }
    QPushButton* showCommentButton() const { return showComment_; }
    QPushButton* hideCommentButton() const { return hideComment_; }
    QListWidget* choiceList() const { return choices_; }
    QComboBox* nameListBox() const { return nameList_; }
    QSlider* yearSlider() const { return year_; }
    QLineEdit* commentBox() const { return comment_; }
    // The "OK" button of the editor that is open (name list, year or comment).
    QPushButton* editorOkButton() const;
    // True while a text box of the table has the keyboard, so Delete edits its text.
    bool editBoxFocused() const;

    // Carries out a drag once it is made; QDrag::exec unless replaced.
    using DragRunner = std::function<void(QDrag* drag)>;
    void setDragRunner(DragRunner runner) { dragRunner_ = std::move(runner); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* makeEditorFrame(QWidget* editor, QPushButton** ok);
    void buildEditors();
    void refreshState();
    void showEditor();
    void placeEditor(QWidget* frame);
    void startDrag(int entry);
    bool viewportEvent(QEvent* event);

    TabularView& view_;
    HoverStrip& hover_;
    TabularTableModel* model_;
    QLabel* hint_;
    QLabel* count_;
    QPushButton* edit_;
    QPushButton* showComment_;
    QPushButton* hideComment_;
    QTableView* table_;
    QListWidget* choices_ = nullptr;
    QFrame* nameListFrame_ = nullptr;
    QComboBox* nameList_ = nullptr;
    QPushButton* nameListOk_ = nullptr;
    QFrame* yearFrame_ = nullptr;
    QSlider* year_ = nullptr;
    QPushButton* yearOk_ = nullptr;
    QFrame* commentFrame_ = nullptr;
    QLineEdit* comment_ = nullptr;
    QPushButton* commentOk_ = nullptr;
    bool syncing_ = false;
    int pressedEntry_ = -1;
    QPoint pressPos_;
    DragRunner dragRunner_;
};
