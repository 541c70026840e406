#pragma once

#include <QString>
#include <QStringList>

#include <span>

class AppState;

// The dialog that fills an item's parameter for a link type.
enum class PickerKind
{
    None,
    PhoneFolder,  // a folder of the phone's drive mirrors
    PhoneFile,    // a file of the phone's drive mirrors
    EntryAddress, // a firmware address from the entry-point lists
    EntryName,    // an entry-point name from the menu folder's entrypoints.txt
    KeySequence,  // a key code text built from the phone's keys
    Shortcut,     // a shortcut name of the SGold or NewSGold lists
    MenuFile,     // a menu file of the menu folder
};

// When the action button is offered for a type the user has just chosen: always, never, or while
// the files its picker reads are on disk.
enum class Availability
{
    Always,
    Never,
    EntryPointLists, // a *.eps file in the program's Data\eps
    ShortcutLists,   // either shortcut list in the program's Data folder
    MenuFiles,       // a *.mnu file in the menu folder's mnu
    EntryPointsFile, // entrypoints.txt in the menu folder
};

// One of the eleven link types of a menu item, with everything the editor does by it.
struct LinkType
{
    const char* word;          // as stored in the item line: "FOLDER"
    char hotKey;               // the key that chooses it in the type field
    const char* popupEntry;    // its entry in the type menus: "&1 FOLDER"
    const char* buttonCaption; // the action button's caption once it is chosen
    Availability availability;
    PickerKind picker;
    // Whether an item of this type, loaded into the fields, gets its action button enabled
    // without checking that the picker's files exist.
    bool offeredOnLoad;

    QString text() const { return QString::fromLatin1(word); }
};

// The eleven types, in the order of the type menus.
std::span<const LinkType> linkTypes();
// The type stored as this word (letter case counting), or null.
const LinkType* linkTypeNamed(const QString& word);
// The type chosen by this key in the type field, or null.
const LinkType* linkTypeForKey(QChar key);

// Whether the picker of a type can be offered now, tested against the files on disk.
bool isAvailable(const LinkType& type, const AppState& state);

// The action button beside the parameter field: what it reads and whether it opens a picker.
struct ActionButtonState
{
    QString caption;
    bool enabled = false;
};

// The button once the user chooses a type: its caption, enabled while its picker's files exist.
ActionButtonState chosenTypeActionButton(const LinkType& type, const AppState& state);

// The button once an item of this type is loaded into the fields: the types offered on loading
// get their caption, enabled, without checking the picker's files; the others, an empty or
// unknown type included, get "Нет действия", disabled.
ActionButtonState loadedItemActionButton(const QString& type);

// The button when no type is being worked on.
ActionButtonState idleActionButton();

// The folder of the firmware entry-point lists (*.eps), in the program's Data folder, and the
// names of the lists in it, in name order.
QString entryPointListFolder(const AppState& state);
QStringList entryPointListNames(const AppState& state);
// The applet's own list of entry-point names, in the menu folder.
QString entryPointsFilePath(const AppState& state);

// The shortcut lists of the two phone platforms, in the program's Data folder.
QString sgoldShortcutListPath(const AppState& state);
QString newSgoldShortcutListPath(const AppState& state);

// True for the pictures the editor previews: PNG and BMP files, by extension in any letter case.
bool isPreviewablePicture(const QString& path);
