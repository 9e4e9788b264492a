#pragma once

#include <QDialog>

// The "?" window of the folder mode: what adding a folder skips and how to find what it added.
class AddDancesHelpWindow : public QDialog {
    Q_OBJECT
public:
    AddDancesHelpWindow(const QString& text, QWidget* parent = nullptr);
};
