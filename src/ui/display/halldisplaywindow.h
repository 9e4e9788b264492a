#pragma once

#include "display/displaycontent.h"
#include "display/displaylayout.h"
#include "display/displaywindowport.h"
#include "ui/display/hallmetrics.h"

#include <QWidget>
#include <array>

class DanceHallDisplay;
class HallBand;
class HallPicture;
class HallTypingBox;
class QFrame;
class QLabel;
class QPushButton;

// The Dance Hall Display's window: what the dancers see, on a second monitor or as a screen
// saver. It shows the content and layout its controller computes, converting twips to pixels
// once, and reports everything that happens to it back to the controller: keys and mouse
// movements (which belong to the main window), the band dragged, the boxes typed in, resizes,
// moves and closing.
class HallDisplayWindow : public QWidget, public DisplayWindowPort {
    Q_OBJECT
public:
    // Attaches itself to the controller, and detaches when destroyed.
    explicit HallDisplayWindow(DanceHallDisplay& display, QWidget* parent = nullptr);
    ~HallDisplayWindow() override;

    // DisplayWindowPort
    bool isShown() const override;
    bool isMaximized() const override;
    bool isMinimized() const override;
    TwipRect currentRect() const override;
    TwipRect normalRect() const override;
    QList<TwipRect> screens() const override;
    void place(const TwipRect& rect, bool maximized) override;
    void showWindow() override;
    void hideWindow() override;
    void closeWindow() override;
    void showNormal() override;
    void bringToFront() override;
    void takeFocus() override;
    void setBackColour(Colour colour) override;
    void showContent(const DisplayContent& content) override;
    void applyLayout(const DisplayLayout& layout) override;
    void showBoxes(const DisplayBoxes& boxes) override;
    void setClockText(const QString& text) override;
    void setProgress(int widthTwips, bool customizeVisible) override;
    void showNotice(const QString& text) override;
    std::optional<QSize> loadPicture(const QString& path) override;
    std::optional<QSize> builtInPicture() const override;
    const DisplayTextMeasure& measure() const override { return measure_; }

    HallBand* band() const { return band_; }
    QLabel* previousRow(int i) const { return previous_[std::size_t(i)]; }
    QLabel* upNextRow(int i) const { return upNextLeft_[std::size_t(i)]; }
    QLabel* upNextRight(int i) const { return upNextRight_[std::size_t(i)]; }
    QLabel* upNextWide(int i) const { return upNextWide_[std::size_t(i)]; }
    QLabel* legendBox(int i) const { return legend_[std::size_t(i)]; }
    QLabel* customizeNotice() const { return customizeNotice_; }
    QFrame* notice() const { return notice_; }
    QPushButton* noticeOk() const { return noticeOk_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    void renderRows();
    void placeNotice();
    void trackMouseEverywhere();

    DanceHallDisplay& display_;
    HallTextMeasure measure_;
    DisplayContent content_;
    DisplayLayout layout_;
    bool layoutKnown_ = false;
    QSize builtInSize_;

    HallBand* band_ = nullptr;
    QWidget* previousPanel_ = nullptr;
    QLabel* previousHeading_ = nullptr;
    std::array<QLabel*, 5> previous_{};
    QWidget* upNextPanel_ = nullptr;
    QLabel* upNextHeading_ = nullptr;
    std::array<QLabel*, 6> upNextLeft_{};
    std::array<QLabel*, 6> upNextRight_{};
    std::array<QLabel*, 6> upNextWide_{};
    QWidget* legendPanel_ = nullptr;
    std::array<QLabel*, 8> legend_{};
    HallPicture* picture_ = nullptr;
    QLabel* customizeNotice_ = nullptr;
    QLabel* correctionExplanation_ = nullptr;
    HallTypingBox* correctionBox_ = nullptr;
    QFrame* notice_ = nullptr;
    QLabel* noticeText_ = nullptr;
    QPushButton* noticeOk_ = nullptr;
};
