/*
 * Keeps the table of link types and answers the editor's questions about them: lookups by stored
 * word or hot key, whether a type's picker can be offered now, and what the action button beside
 * the parameter field should show. Offering is decided by checking, at each call, for the files a
 * picker reads; these are found through the path functions at the end, built on AppState's program
 * and menu folders.
 */
#include "linktypes.h"

#include "common/appstate.h"
#include "common/filesearch.h"
#include "common/paths.h"
#include "common/strings1251.h"
#include "common/translate.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Caption of the action button for the four types that have no picker and are never offered.
constexpr const char* noAction = "Нет действия";

// Row order is the order of the type menus. Every word and every hot key occurs once, so each
// lookup has at most one match. Two types can share a caption: CALL and ENTRY both use
// "Энтрипоинты".
constexpr LinkType table[] = {
    {"FOLDER", '1', "&1 FOLDER", "Папка", Availability::Always, PickerKind::PhoneFolder, true},
    {"FILE", '2', "&2 FILE", "Файл", Availability::Always, PickerKind::PhoneFile, true},
    {"CALL", '3', "&3 CALL", "Энтрипоинты", Availability::EntryPointLists, PickerKind::EntryAddress,
     true},
    {"KEYSEND", '4', "&4 KEYSEND", "Клавиши", Availability::Always, PickerKind::KeySequence, true},
    {"SHORTCUT", '5', "&5 SHORTCUT", "Шорткаты", Availability::ShortcutLists, PickerKind::Shortcut,
     true},
    {"SUBMENU", '6', "&6 SUBMENU", "Подменю", Availability::MenuFiles, PickerKind::MenuFile, true},
    {"ENTRY", '7', "&7 ENTRY", "Энтрипоинты", Availability::EntryPointsFile, PickerKind::EntryName,
     false},
    {"ROOTMENU", '8', "&8 ROOTMENU", noAction, Availability::Never, PickerKind::None, false},
    {"FILES", '9', "&9 FILES", noAction, Availability::Never, PickerKind::None, false},
    {"LIB", '0', "&0 LIB", noAction, Availability::Never, PickerKind::None, false},
    {"JAPP", '-', "&- JAPP", noAction, Availability::Never, PickerKind::None, false},
};
} // namespace

// The span views the static table, so the pointers the lookups return stay valid for the whole
// run.
std::span<const LinkType> linkTypes()
{
    return table;
}

const LinkType* linkTypeNamed(const QString& word)
{
    // Exact match, letter case counting: "FOLDER" finds the first row, while "folder" gives null.
    const auto found = std::ranges::find_if(
        table, [&word](const LinkType& type) { return word == QLatin1StringView(type.word); });
    return found == std::end(table) ? nullptr : found;
}

const LinkType* linkTypeForKey(QChar key)
{
    // For example, '0' finds LIB and '-' finds JAPP. A key outside the table gives null.
    const auto found = std::ranges::find_if(
        table, [key](const LinkType& type) { return key == QLatin1Char(type.hotKey); });
    return found == std::end(table) ? nullptr : found;
}

// Each case checks the disk at call time and nothing is cached, so files that appear between two
// calls change the answer.
bool isAvailable(const LinkType& type, const AppState& state)
{
    switch (type.availability) {
    case Availability::Always:
        return true;
    case Availability::Never:
        return false;
    case Availability::EntryPointLists:
        return !entryPointListNames(state).isEmpty();
    case Availability::ShortcutLists:
        // Either platform's list is enough. The NewSGold list is checked first, and the SGold list
        // is not checked when that one is found.
        return fileExists(newSgoldShortcutListPath(state)) ||
               fileExists(sgoldShortcutListPath(state));
    case Availability::MenuFiles:
        return fileMatches(state.menuFolderPath(u"\\mnu\\*.mnu"_s));
    case Availability::EntryPointsFile:
        return fileExists(entryPointsFilePath(state));
    }
    // Reached only for a value outside the enumerators.
    return false;
}

ActionButtonState chosenTypeActionButton(const LinkType& type, const AppState& state)
{
    // Translated on every call, so the caption follows the current language.
    return {translate(type.buttonCaption), isAvailable(type, state)};
}

ActionButtonState loadedItemActionButton(const QString& type)
{
    const LinkType* loaded = linkTypeNamed(type);
    // An empty or unknown word gives null and the idle button. ENTRY is found but has
    // offeredOnLoad false, so it also goes idle. For "CALL" the button is enabled even with no
    // *.eps file present.
    if (!loaded || !loaded->offeredOnLoad)
        return idleActionButton();
    return {translate(loaded->buttonCaption), true};
}

ActionButtonState idleActionButton()
{
    return {translate("Нет действия"), false};
}

QString entryPointListFolder(const AppState& state)
{
    return state.programPath(u"\\Data\\eps"_s);
}

QStringList entryPointListNames(const AppState& state)
{
    QStringList names = findFiles(entryPointListFolder(state), u"*.eps"_s);
    // The order from findFiles is not relied on. A case-insensitive sort puts "A.eps" before
    // "b.eps".
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString entryPointsFilePath(const AppState& state)
{
    return state.menuFolderPath(u"\\entrypoints.txt"_s);
}

QString sgoldShortcutListPath(const AppState& state)
{
    return state.programPath(u"\\Data\\shortcuts_sg.shc"_s);
}

QString newSgoldShortcutListPath(const AppState& state)
{
    return state.programPath(u"\\Data\\shortcuts_nsg.shc"_s);
}

bool isPreviewablePicture(const QString& path)
{
    // The extension is upper-cased before the comparison, so "photo.png" and "photo.Png" both
    // count.
    const QString extension = upperCase1251(extensionPart(path));
    return extension == u".PNG"_s || extension == u".BMP"_s;
}
