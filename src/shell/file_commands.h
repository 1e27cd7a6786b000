#pragma once
// The File menu's commands as operations on the session, for the desktop program and the
// command line alike: each shows its file dialog and messages through the session's Ui and
// leaves the session (paths, flags, folder, title, recent list) as the command leaves the
// program. The desktop program repaints and rebuilds its menus from the session afterwards.

namespace velmora {

class Session;

// Open (command 2): asks to save changes, lets the user choose a scenario file and loads it.
// True when a scenario was loaded.
bool openCommand(Session& session);
// Save (3): writes the scenario to `savePath`. False when a tool window blocks it or the
// file could not be written.
bool saveCommand(Session& session);
// Save As (4): writes the scenario under a name the user chooses, which becomes current.
bool saveAsCommand(Session& session);
// New by hand (443): a New scenario in a new working file, with the MRD tables reset.
bool newByHandCommand(Session& session);
// Save Accounts (8): writes the account table to an accounts file the user chooses.
bool saveAccountsCommand(Session& session);
// Read Accounts (9): replaces the account table with an accounts file the user chooses.
bool readAccountsCommand(Session& session);
// Save Graphs (11): copies the plot data of the last run to a file the user chooses.
bool saveGraphsCommand(Session& session);
// Exit (5): writes the state file; the window then closes as it does by its close box.
void exitCommand(Session& session);
// A recent-file item (602-606, 609): opens that entry of the recent list.
bool openRecentFileCommand(Session& session, int command);

} // namespace velmora
