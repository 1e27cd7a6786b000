/*
 * Draws the folder tabs in the style's own tab look, wrapped into as many rows as the width needs,
 * and reports clicks through onTabClicked. setLabels and resizeEvent recompute rects_ with
 * layoutTabs. paintEvent and mousePressEvent both read rects_, so the painted tabs and the click
 * areas always match.
 */
#include "qt/folder_tab_bar.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>

#include "qt/record_text.h"

namespace velmora::qt {

namespace {

// The gap in pixels above the first row of tabs.
constexpr int kTop = 2;

} // namespace

FolderTabBar::FolderTabBar(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FolderTabBar::setLabels(const std::vector<std::string>& labels) {
    labels_.clear();
    for (const std::string& text : labels)
        labels_.push_back(fromRecordText(text));
    // Keeps the current index in range after the labels change; with no labels it becomes 0.
    current_ = std::clamp(current_, 0, std::max(0, count() - 1));
    rects_ = layoutTabs(width());
    update();
}

QString FolderTabBar::label(int index) const {
    return index >= 0 && index < count() ? labels_[static_cast<std::size_t>(index)] : QString();
}

void FolderTabBar::setCurrent(int index) {
    // Indexes out of range, and the index already current, are ignored without a repaint.
    if (index < 0 || index >= count() || index == current_)
        return;
    current_ = index;
    update();
}

// As wide as Qt's own tab bar makes the tab in this style.
int FolderTabBar::tabWidth(int index) const {
    QStyleOptionTab tab;
    tab.initFrom(this);
    tab.text = labels_[static_cast<std::size_t>(index)];
    tab.shape = QTabBar::RoundedNorth;
    // The text width plus the style's horizontal tab padding, at the fixed row height, is passed
    // to sizeFromContents to get the style's full tab width.
    const QSize text(fontMetrics().horizontalAdvance(tab.text) +
                         style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &tab, this),
                     kRowHeight);
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &tab, text, this).width();
}

std::vector<QRect> FolderTabBar::layoutTabs(int width) const {
    std::vector<QRect> rects;
    int x = 0;
    int row = 0;
    for (int i = 0; i < count(); ++i) {
        // A tab wider than the bar is cut to the bar's width (at least 1 px), so it fills a row of
        // its own.
        const int w = std::min(tabWidth(i), std::max(1, width));
        // A tab wraps only when its row already holds a tab, so no row is empty. For example, at
        // width 200, three tabs of 80 px give one row of 80+80 and a second row of 80.
        if (x > 0 && x + w > width) {
            x = 0;
            ++row;
        }
        rects.emplace_back(x, kTop + row * kRowHeight, w, kRowHeight);
        x += w;
    }
    return rects;
}

int FolderTabBar::rowsFor(int width) const {
    const std::vector<QRect> rects = layoutTabs(width);
    // No tabs still count as one row. Otherwise the last tab's top gives the row count: a top of
    // 40 gives (40-2)/19+1 = 3 rows.
    return rects.empty() ? 1 : (rects.back().top() - kTop) / kRowHeight + 1;
}

QRect FolderTabBar::tabRect(int index) const {
    return index >= 0 && index < static_cast<int>(rects_.size())
               ? rects_[static_cast<std::size_t>(index)]
               : QRect();
}

void FolderTabBar::resizeEvent(QResizeEvent*) {
    rects_ = layoutTabs(width());
}

void FolderTabBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab tab;
        tab.initFrom(this);
        tab.rect = rects_[static_cast<std::size_t>(i)];
        tab.text = labels_[static_cast<std::size_t>(i)];
        tab.shape = QTabBar::RoundedNorth;
        // Every tab is drawn as a middle tab, with no distinct first or last shape.
        tab.position = QStyleOptionTab::Middle;
        // Selection and focus are cleared first, so that only the current tab is drawn selected.
        tab.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        if (i == current_)
            tab.state |= QStyle::State_Selected;
        painter.drawControl(QStyle::CE_TabBarTab, tab);
    }
}

void FolderTabBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < static_cast<int>(rects_.size()); ++i) {
        // Clicks between or below the tabs match no rect and are ignored. A click on the current
        // tab is reported too.
        if (rects_[static_cast<std::size_t>(i)].contains(event->position().toPoint())) {
            if (onTabClicked)
                onTabClicked(i);
            return;
        }
    }
}

} // namespace velmora::qt
