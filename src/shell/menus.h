#pragma once
// The main window's menu "retiremenu", its accelerator table and the toolbar, as data the
// windowing layer builds its widgets from, and the rules that enable their items.

#include <string>
#include <vector>

namespace velmora {

class Session;
struct FolderState;

inline constexpr int kPrintPreviewCommand = 890;
inline constexpr int kRecentFilesSeparator = 607;
// Ten runs with random account rates drawn over each other on the graph folder's graph.
inline constexpr int kRandomOverlayCommand = 510;
// The Monte Carlo tool window: many random-rate runs and the spread of their outcomes.
inline constexpr int kMonteCarloCommand = 511;

struct MenuItem {
    std::string text; // empty for a separator
    int id = 0;       // 0 for a separator or a submenu
    std::vector<MenuItem> submenu;
    bool operator==(const MenuItem&) const = default;
};

struct Menu {
    std::string title;
    std::vector<MenuItem> items;
};

// The menu bar as the session has it: the recent files before "A&bout.." (with separator 607
// after them when there is any), Print Preview only with the "LOXQ" word.
std::vector<Menu> mainMenu(const Session& session);

enum class KeyModifier { Alt, Ctrl, None, Shift, AltShift };

struct Accelerator {
    KeyModifier modifier = KeyModifier::None;
    std::string key; // a lower-case letter or "F1".."F12"
    int command = 0;
    bool operator==(const Accelerator&) const = default;
};
const std::vector<Accelerator>& acceleratorTable();

struct ToolbarButton {
    int image = -1;  // index into the toolbar's 16 x 16 images; -1 for a separator
    int command = 0; // 0 for a separator
    std::string tooltip;
};
// The 31 entries, separators included.
const std::vector<ToolbarButton>& toolbarButtons();
// The tooltip of a toolbar command, empty for any other.
std::string toolbarTooltip(int command);

// The graph folders (not the Summary) offer Print Current Graph and Random Overlay.
bool randomOverlayAvailable(const FolderState& state);

// Whether a menu item, or the toolbar button of the same command, is enabled: without a
// scenario the scenario items are off; Print Current Graph (403, 404) and Random Overlay only
// on the graph folders.
bool menuItemEnabled(const Session& session, const FolderState& state, int command);

} // namespace velmora
