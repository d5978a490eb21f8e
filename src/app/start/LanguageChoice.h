#pragma once
// The language the program speaks, chosen once at start from the environment as every Debian
// program chooses it: the catalogue found first for the user's languages, beside the program in
// a build tree or where it is installed; English, the texts as the code has them, where none is.

#include <string>

// Makes the chosen catalogue the one every text comes from, and gives its language ("de", "pl"),
// or nothing for English. Called before the command line is read, so its help and errors speak
// the user's language too.
std::string ChooseLanguage();

// Qt's own buttons and dialogs in the same language, from Qt's translations where they are
// installed. Needs the application object.
void InstallQtTranslations(const std::string& language);
