/*
 * Builds a frameless top-level window holding one enlarged message label, with a light background
 * and a thin border given by a style sheet keyed on the class name.
 */
#include "ui/main/startupwindow.h"

#include <QLabel>
#include <QVBoxLayout>

StartupWindow::StartupWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setWindowTitle(QStringLiteral("DunmoPlayer"));
    setObjectName(QStringLiteral("StartingUp"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 30);
    auto* text = new QLabel(QStringLiteral("Getting started for ya!   Hang on ..."), this);
    QFont f = text->font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    text->setFont(f);
    layout->addWidget(text);
    setStyleSheet(QStringLiteral("StartupWindow { background: #fdfdf8; border: 1px solid #888; }"));
}
