#pragma once
// A dialog without a window: the controls of a template held as plain state, so that tests
// (and scripted runs) can type, click and press buttons the way a user does.

#include <map>
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace velmora {

class HeadlessDialog final : public Controls {
public:
    HeadlessDialog(const DialogTemplate& dialog, DialogProc& proc);

    // Shows the dialog: the procedure fills the controls.
    void open();

    // What a user does. Each sends the procedure the notification a window would.
    void type(int id, std::string_view text); // replaces the field's text
    void click(int id);                       // button or box; boxes toggle first
    void select(int id, int index);           // list or combo selection
    void doubleClick(int id, int index);      // list entry
    void leave(int id);                       // the focus moves on from a field
    void closeBox();                          // the window's close box

    bool ended() const { return ended_; }
    int result() const { return result_; }
    bool hasFocus(int id) const { return focus_ == id; }
    const DialogTemplate& dialogTemplate() const { return template_; }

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
    void setFocus(int id) override { focus_ = id; }
    void bringToFront() override {}
    void end(int result) override;

private:
    struct State {
        ControlKind kind = ControlKind::Label;
        std::string text;
        bool checked = false;
        bool enabled = true;
        std::vector<std::string> items;
        int selection = -1;
    };

    State& state(int id);
    const State& state(int id) const;
    void requireUsable(int id) const;

    const DialogTemplate& template_;
    DialogProc& proc_;
    std::map<int, State> states_;
    int focus_ = 0;
    bool ended_ = false;
    int result_ = 0;
};

} // namespace velmora
