// The recent-file list in the main window's File menu.
#pragma once

class FrameWindow;
class RecentFiles;

// Shows the list as the items "&1 path" to "&<n> path", or the disabled
// placeholder item alone while it is empty. Nothing when the menu has no
// recent-file list.
void ShowRecentFiles(FrameWindow& frame, const RecentFiles& files);
