#pragma once
// Until the main window exists: a plain window with one button per dialog and calculator,
// each opening it on the session as the menus will.

#include <QWidget>

namespace velmora {
class Session;
}

namespace velmora::desktop {

class LauncherWindow final : public QWidget {
public:
    explicit LauncherWindow(Session& session);

private:
    Session& session_;
};

} // namespace velmora::desktop
