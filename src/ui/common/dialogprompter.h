/*
 * Shows Prompter notices and questions as QMessageBox dialogs owned by the active window, or by
 * parent_ when no window is active.
 */
#pragma once

#include "core/prompter.h"

#include <QPointer>
#include <QWidget>

// Prompts as real message boxes, parented to the window that asks.
class DialogPrompter : public Prompter {
public:
    explicit DialogPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void inform(const QString& text) override;
    bool askYesNo(const QString& text, bool defaultYes = true) override;
    bool askOkCancel(const QString& text) override;
    void informTitled(const QString& title, const QString& text) override;
    bool askYesNoTitled(const QString& title, const QString& text, bool defaultYes) override;

private:
    QWidget* owner() const;
    // QPointer reads as null once the widget is destroyed, so owner() then returns null.
    QPointer<QWidget> parent_;
};
