#include "LanguageChoice.h"

#include "Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// Where the catalogues are: locale/ beside the program in the build tree, share/locale/ beside
// its bin/ once installed, and the place it was installed to, for a program started by a link.
std::vector<std::string> CatalogueFolders() {
    std::vector<std::string> folders;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path folder = program.parent_path();
        folders.push_back((folder / "locale").string());
        folders.push_back((folder.parent_path() / "share" / "locale").string());
    }
    folders.emplace_back(VEXLAR_INSTALLED_LOCALE_DIR);
    return folders;
}

} // namespace

std::string ChooseLanguage() {
    return Translation::UseFirstFound(
        Translation::PreferredLanguages([](const char* name) { return std::getenv(name); }),
        CatalogueFolders(), "vexlar");
}

void InstallQtTranslations(const std::string& language) {
    if (language.empty() || QCoreApplication::instance() == nullptr)
        return;
    // Kept for the program's life, as the application keeps only a pointer to it.
    static QTranslator translator;
    if (translator.load(QLocale(QString::fromStdString(language)), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}
