#pragma once
// The folder tabs in as many rows as they need, so that every folder is in sight at any
// window width (Qt's own tab bar has one row and scrolls). Rows fill from the left in folder
// order and keep their places when a tab is chosen.

#include <functional>
#include <string>
#include <vector>

#include <QWidget>

namespace velmora::qt {

class FolderTabBar final : public QWidget {
public:
    static constexpr int kRowHeight = 19;

    explicit FolderTabBar(QWidget* parent = nullptr);

    void setLabels(const std::vector<std::string>& labels);
    int count() const { return static_cast<int>(labels_.size()); }
    QString label(int index) const;
    void setCurrent(int index);
    int current() const { return current_; }
    // The rows the tabs take at `width` pixels.
    int rowsFor(int width) const;
    int rows() const { return rowsFor(width()); }
    // Where tab `index` lies in the bar (for tests and the snapshots' clicks).
    QRect tabRect(int index) const;

    // A tab was clicked (the current one too).
    std::function<void(int)> onTabClicked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<QRect> layoutTabs(int width) const;
    int tabWidth(int index) const;

    std::vector<QString> labels_;
    std::vector<QRect> rects_;
    int current_ = 0;
};

} // namespace velmora::qt
