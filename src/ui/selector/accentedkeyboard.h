#pragma once

#include "selector/accentgrid.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The Accented Characters window: a grid of the accented letters the databases can hold, a text
// area to compose a name in, and buttons that move text to and from the clipboard. A click on a
// letter copies it to the clipboard; a left click also types it into the text area. Each grid
// letter is an accessible button named by its letter.
class accentedKeyboard : public QWidget {
    Q_OBJECT
public:
    explicit accentedKeyboard(QWidget* parent = nullptr);
    ~accentedKeyboard() override;

    // Shows the help text under its title; a message box with an OK button unless replaced.
    using HelpPresenter = std::function<void(const QString& title, const QString& text)>;
    void setHelpPresenter(HelpPresenter presenter) { helpPresenter_ = std::move(presenter); }

    QLineEdit* textArea() const { return text_; }
    QPushButton* helpButton() const { return help_; }
    AccentGrid grid() const;
    // The centre of a letter's cell, in window coordinates; for tests and the accessible cells.
    QRectF cellRect(int row, int column) const;

    // The menu entry "Available Accented Character Entry" was chosen while unchecked: shown,
    // focused, 2000 twips from the top and 350 from the left of the screen.
    void showFromMenu();
    // The dance editor's "Add Accent Marks": shown as from the menu, with the editor moved
    // beside it and given the focus back.
    void showBeside(QWidget* danceEditor);
    // Acts on a letter as a mouse release at that point would.
    void releasedAt(QPointF point, Qt::MouseButton button);

Q_SIGNALS:
    // The menu entry loses its check mark: the window lost the focus or was closed.
    void menuUnchecked();
    // A letter went to the clipboard (after the clipboard's short pause).
    void copiedToClipboard(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void putOnClipboard(const QString& text);
    void pasteToText();
    void placeOnScreen();

    HelpPresenter helpPresenter_;
    QLabel* textCaption_;
    QLineEdit* text_;
    QPushButton* help_;
    QLabel* available_;
    QLabel* notAvailable_;
    QPushButton* paste_;
    QPushButton* copy_;
};
