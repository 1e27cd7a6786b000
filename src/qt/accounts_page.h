#pragma once
// The Accounts folder's page ("editaccounts"): the account list, painted row by row as the
// core describes it and sorted by a click on a column header, the "Sort by withdrawal
// order" box, the count and the total, and the Add, Edit, Import, Delete and Help buttons.

#include <array>

#include <QWidget>

#include "shell/main_window.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeView;

namespace velmora::qt {

class AccountsPage final : public QWidget {
public:
    static constexpr int kHelpContext = 513;
    enum Button { Add, Edit, Import, Delete, Help };

    AccountsPage(MainWindow& window, QWidget* parent);
    ~AccountsPage() override;

    void layoutPage(const FrameLayout& frame);
    // The account table changed: the list, the count and the total show it again.
    void refreshList();

    QTreeView& list() { return *list_; }
    QPushButton& button(Button which) { return *buttons_[which]; }
    QCheckBox& sortBox() { return *sortBox_; }
    QString countText() const;
    QString totalText() const;

private:
    class Model;
    class Delegate;

    int selectedRow() const;
    void onButton(Button which);
    void afterChange();
    void fitColumnsAndFields();

    MainWindow& window_;
    Session& session_;
    Model* model_ = nullptr;
    Delegate* delegate_ = nullptr;
    QTreeView* list_ = nullptr;
    QLabel* note_ = nullptr;
    QCheckBox* sortBox_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QLabel* countField_ = nullptr;
    QLabel* totalLabel_ = nullptr;
    QLabel* totalField_ = nullptr;
    std::array<QPushButton*, 5> buttons_{};
    int fieldRight_ = 0; // the count and total fields end here
    int fieldWidth_ = 0; // ... and are at least this wide
    QSize laidOutFor_;
    int laidOutClientWidth_ = 0;
};

} // namespace velmora::qt
