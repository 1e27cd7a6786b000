#pragma once
// Any dialog template as a Qt window: one widget per control, placed by the template's
// dialog units, with every user action passed to the dialog procedure as its notification.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QDialog>

#include "platform/dialog.h"

namespace velmora::qt {

class DialogWindow;

class QtDialogHost final : public Controls {
public:
    QtDialogHost(const DialogTemplate& dialog, DialogProc& proc, QWidget* parent = nullptr);
    ~QtDialogHost() override;
    QtDialogHost(const QtDialogHost&) = delete;
    QtDialogHost& operator=(const QtDialogHost&) = delete;

    // Lets the procedure fill the controls (once); the window is not shown yet.
    void open();
    // Shows the window modal and returns the result its procedure ended it with.
    int exec();
    // Shows the window beside the others and returns at once.
    void show();
    // Shows the dialog as a child page of `parent` (a folder page of the main window), sized
    // and laid out by its owner through setBounds.
    void showAsPage(QWidget* parent);
    // Shows the window beside the others and waits until its procedure ends it.
    int runBeside();
    // Called once when the procedure ends the dialog.
    void setOnEnded(std::function<void()> onEnded) { onEnded_ = std::move(onEnded); }

    bool ended() const { return ended_; }
    int result() const { return result_; }
    const DialogTemplate& dialogTemplate() const { return template_; }
    QDialog& window();
    // The widget of control `id` (the first one with that id), or null.
    QWidget* widget(int id) const;
    // Every control's widget in template order (static texts included).
    std::vector<QWidget*> widgets() const;

    // Dialog units to pixels by the window's font: a quarter of the (widened) average
    // letter width across, an eighth of the character height down.
    int unitsToPixelsX(int units) const;
    int unitsToPixelsY(int units) const;

    // What the window does for the user's keys and close box (also for tests).
    void pressEscape();
    void pressCloseBox();

    // Controls
    std::string text(int id) const override;
    void setText(int id, std::string_view text) override;
    bool checked(int id) const override;
    void setChecked(int id, bool checked) override;
    bool enabled(int id) const override;
    void setEnabled(int id, bool enabled) override;
    void clearItems(int id) override;
    void addItem(int id, std::string_view text) override;
    int itemCount(int id) const override;
    std::string itemText(int id, int index) const override;
    int selection(int id) const override;
    void setSelection(int id, int index) override;
    void setItemData(int id, int index, std::int64_t data) override;
    std::int64_t itemData(int id, int index) const override;
    void setFocus(int id) override;
    void bringToFront() override;
    void setTitle(std::string_view title) override;
    void setVisible(int id, bool visible) override;
    bool visible(int id) const override;
    void setBounds(int id, const Rect& pixels) override;
    Rect bounds(int id) const override;
    void setColumnWidths(int id, std::span<const int> pixels) override;
    void scrollRowIntoView(int id, int row) override;
    void setRowSource(int id, const RowSource* rows) override;
    void rowsChanged(int id) override;
    void setUpDownRange(int id, int bottom, int top) override;
    const NotificationDetail& detail() const override { return detail_; }
    void end(int result) override;

    struct Control;

private:
    friend class DialogWindow;

    void build();
    void createWidget(Control& control);
    void connectNotifications(Control& control);
    Control* find(int id);
    const Control* find(int id) const;
    // Sends a notification unless the dialog has ended or the host itself is changing the
    // control (a window does not report what the procedure did).
    void notify(int id, Notification notification, const NotificationDetail& detail = {});
    void stepUpDown(Control& control, int direction);

    const DialogTemplate& template_;
    DialogProc& proc_;
    std::unique_ptr<DialogWindow> window_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<int, Control*> byId_;
    NotificationDetail detail_;
    std::function<void()> onEnded_;
    double baseUnitX_ = 1;
    double baseUnitY_ = 1;
    int updating_ = 0;
    bool opened_ = false;
    bool ended_ = false;
    int result_ = 0;
};

} // namespace velmora::qt
