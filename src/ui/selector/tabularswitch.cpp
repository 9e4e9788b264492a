/*
 * Two buttons that open and close the tabular view. refresh shows only the one that switches away
 * from the current view and enables both only when the view allows it. It reads TabularView at
 * construction and on each showingChanged or stateChanged.
 */
#include "ui/selector/tabularswitch.h"

#include "selector/tabularview.h"

#include <QHBoxLayout>
#include <QPushButton>

TabularSwitch::TabularSwitch(TabularView& view, QWidget* parent)
    : QWidget(parent), view_(view), tabular_(new QPushButton(QStringLiteral("Tabular View"), this)),
      normal_(new QPushButton(QStringLiteral("&Normal View"), this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabular_);
    layout->addWidget(normal_);
    layout->addStretch(1);
    connect(tabular_, &QPushButton::clicked, &view_, &TabularView::open);
    connect(normal_, &QPushButton::clicked, &view_, &TabularView::close);
    connect(&view_, &TabularView::showingChanged, this, &TabularSwitch::refresh);
    connect(&view_, &TabularView::stateChanged, this, &TabularSwitch::refresh);
    refresh();
}

void TabularSwitch::refresh() {
    tabular_->setVisible(!view_.showing());
    normal_->setVisible(view_.showing());
    tabular_->setEnabled(view_.viewButtonsEnabled());
    normal_->setEnabled(view_.viewButtonsEnabled());
}
