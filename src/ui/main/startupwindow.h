#pragma once

#include <QWidget>

// `StartingUp`: shown while the program starts.
class StartupWindow : public QWidget {
public:
    explicit StartupWindow(QWidget* parent = nullptr);
};
