#pragma once
#include <QString>

struct Settings;

// Folders of the user's own that the program reaches for when nothing
// better is known.

// The user's documents folder (xdg-user-dirs' DOCUMENTS), or the home folder
// when that is not set up or does not exist.
QString documentsFolder();

// Where the loader's Open and New dialogs start: the quiz folder kept in the
// settings, unless it is only the first run's default, the settings folder,
// and that folder is hidden (the per-user configuration folder), where a
// file manager would not show a new quiz: then the documents folder.
QString quizDialogFolder(const Settings& s);

// The program's own folder in the user's data folder ($XDG_DATA_HOME/cramdeck,
// ~/.local/share/cramdeck by default), where work that could not be saved
// where it belongs is kept. Empty when it cannot be made.
QString userDataFolder();
