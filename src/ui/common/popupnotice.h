#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

// The borderless pop-up notice: a multi-line text on a blue ground beside the row it concerns.
// Hides itself after six seconds and says so, so the main window can hide the Notice frames and
// give the focus back to the search box.
class PopupNotice : public QWidget {
    Q_OBJECT
public:
    explicit PopupNotice(QWidget* parent = nullptr);
    void showText(const QString& text, const QPoint& globalPos);

Q_SIGNALS:
    void expired();

private:
    QLabel* text_;
    QTimer timer_;
};
