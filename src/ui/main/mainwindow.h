#pragma once

#include <QMainWindow>
#include <array>

class NoticeFrame;
class NoticeFrameWidget;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The one large window: a frame of areas that the Selector, the queue and Holder, the player
// controls and the history fill with their own widgets, the menus, the Notice frame and the
// exit and help buttons. It holds no logic; its commands are signals and actions.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Favorites (the penguin) and Buttons (the view switches and the window buttons) stand in
    // one row under the Holder, where the queue's column has room to spare.
    enum class Area {
        Criteria,
        Selector,
        Queue,
        Holder,
        Player,
        Played,
        Side,
        Favorites,
        Buttons,
        Count
    };
    enum class Menu { File, PlayerControl, AddDances, Utilities, Options, Favorites, Help, Count };
    // The size the window is laid out for; larger windows grow the text of the lists.
    static constexpr QSize kBaseSize{1360, 740};

    explicit MainWindow(NoticeFrame& notice, QWidget* parent = nullptr);

    // The widget that holds an area's widgets.
    QWidget* areaWidget(Area area) const;
    // The scale the lists' text has now (1 at the base size).
    double textScale() const { return textScale_; }
    QScrollArea* criteriaScrollArea() const { return criteriaScroll_; }
    NoticeFrameWidget* noticeWidget() const { return notice_; }
    // Opens on the remembered place when it is still on a screen, else centred on the screen.
    // Only the first call places the window: later showings keep where the user put it.
    void placeOnScreen(const QString& rememberedGeometry);
    // The place and size to remember for the next start: the inside of the window, which a
    // next start gives back as it is, whatever frame the desktop draws around it.
    QString geometryText() const;
    // Places the window so that its frame, where the desktop has told its size, fills `frame`.
    void setFrameRect(const QRect& frame);

    // Puts a widget at the end of an area.
    void place(Area area, QWidget* widget, int stretch = 0);
    QMenu* menu(Menu which) const { return menus_[std::size_t(which)]; }
    // Adds an entry to a menu, with its shortcut; the menus show only what is built.
    QAction* addMenuEntry(Menu which, const QString& caption, const QKeySequence& shortcut = {});

    QAction* changeProgrammerAction() const { return changeProgrammer_; }
    QAction* changeDatabaseAction() const { return changeDatabase_; }
    QAction* setupScreenAction() const { return setupScreen_; }
    QAction* quickHelpAction() const { return quickHelp_; }
    QAction* aboutAction() const { return about_; }
    QAction* aboutAudioAction() const { return aboutAudio_; }
    QPushButton* exitButton() const { return exit_; }
    QPushButton* helpButton() const { return help_; }
    QLabel* dateLabel() const { return date_; }

    // Closing from the sequence after shutdown, without asking again.
    void closeQuietly();

Q_SIGNALS:
    void exitClicked();
    // The close box; the receiver sets *accept to false to keep the window.
    void closeRequested(bool* accept);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The criteria column takes the width its controls need, which grows when the open
    // database's captions arrive; on a short screen it scrolls up and down, never sideways.
    void fitCriteriaWidth();
    QWidget* makeArea(Area area, const QString& accessibleName);
    void buildMenus();
    void placeNotice();

    std::array<QVBoxLayout*, std::size_t(Area::Count)> areas_{};
    std::array<QMenu*, std::size_t(Menu::Count)> menus_{};
    NoticeFrameWidget* notice_;
    QScrollArea* criteriaScroll_ = nullptr;
    QAction* changeProgrammer_ = nullptr;
    QAction* changeDatabase_ = nullptr;
    QAction* setupScreen_ = nullptr;
    QAction* quickHelp_ = nullptr;
    QAction* about_ = nullptr;
    QAction* aboutAudio_ = nullptr;
    QPushButton* exit_ = nullptr;
    QPushButton* help_ = nullptr;
    QLabel* date_ = nullptr;
    bool closingQuietly_ = false;
    double textScale_ = 1.0;
    bool placed_ = false;
};
