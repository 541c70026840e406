/*
 * Tests EntryPointPicker, ShortcutPicker and KeySequenceBuilder by opening each through pick with
 * a script that runs while its dialog is up. The script works the controls by object name, and the
 * returned std::optional carries the value the picker gives, empty after Cancel. A fixture keeps
 * one picker across several pick calls, so tests also check what the picker keeps between
 * openings: chosen files and entries, the checked platform, the typed key code. Unreadable lists
 * are made by removing or renaming files after they were listed, and errors are counted through
 * ScriptedPrompts.
 */
#include "common/appstate.h"
#include "common/linelist.h"
#include "common/textfile.h"
#include "links/entrypointpicker.h"
#include "links/keysequencebuilder.h"
#include "links/shortcutpicker.h"
#include "support/listclicks.h"
#include "support/scriptedprompts.h"
#include "support/tempworkspace.h"
#include "support/typing.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A picker in a temporary ProgramDir, opened with a script that works its controls.
template <typename Picker> struct ListPickerFixture
{
    TempWorkspace workspace;
    AppState state{workspace.root()};
    ScriptedPrompts prompts;
    // Declared after state and prompts because makePicker passes them to the constructor, and
    // members are initialised in declaration order.
    Picker picker = makePicker();

    Picker makePicker()
    {
        // Pickers constructible from AppState& and Prompts& get both; any other picker is built
        // from the prompts alone, so one fixture template serves all three types.
        if constexpr (std::is_constructible_v<Picker, AppState&, Prompts&>)
            return Picker(state, prompts);
        else
            return Picker(prompts);
    }
    std::optional<QString> pick(PickerKind kind, const std::function<void()>& script)
    {
        // The script is registered before pick is called, since pick is what opens the dialog it
        // works on.
        prompts.runNextDialog([&](QDialog& dialog) {
            dialog.activateWindow();
            // The dialog must be the active window before keys are sent; if the wait fails,
            // QVERIFY returns from this lambda and the script is skipped.
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            script();
        });
        // Every pick in these tests opens as from the action button.
        return picker.pick(kind, PickerOpening::ActionButton);
    }
    template <typename T> T* find(const char* name) const
    {
        T* found = picker.template findChild<T*>(QString::fromLatin1(name));
        // A missing control stops the run with its name instead of handing a null pointer to the
        // test.
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }
    LineList* list(const char* name) const { return find<LineList>(name); }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
};

using EntryFixture = ListPickerFixture<EntryPointPicker>;
using ShortcutFixture = ListPickerFixture<ShortcutPicker>;
using KeyFixture = ListPickerFixture<KeySequenceBuilder>;

} // namespace

class TestListPickers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entryListsShowOneHalfAndGiveTheOther_data();
    void entryListsShowOneHalfAndGiveTheOther();
    void addressModeOkWaitsForAnEntryYetEnterConfirms();
    void nameModeOffersOnlyEntrypointsTxt();
    void addressModeAfterNameModeShowsTheNamesUntilAFileIsChosen();
    void unreadableEntryListIsReportedAndTheListsStay();
    void shortcutsShowDescriptionsAndGiveNames();
    void shortcutPlatformsFollowTheirFiles();
    void unreadableShortcutListIsReportedAndThePlatformStays();
    void screenReaderChoosesEntries();
    void keyButtonsBuildTheCodeText_data();
    void keyButtonsBuildTheCodeText();
    void codeTextIsKeptBetweenUses();
    void builderHasNoDefaultOrCancelKey();
};

void TestListPickers::entryListsShowOneHalfAndGiveTheOther_data()
{
    QTest::addColumn<PickerKind>("kind");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("given");
    // Address rows split at the first '=', showing the left part and giving the right, so X=1=2
    // shows X and gives 1=2. Name rows split at the first blank and both show and give the rest,
    // so A0 Open The Radio gives Open The Radio. A line with no blank gives an empty string.
    const PickerKind address = PickerKind::EntryAddress;
    const PickerKind name = PickerKind::EntryName;
    QTest::newRow("eps line") << address << u"Open radio=A0A1B2C3"_s << u"Open radio"_s
                              << u"A0A1B2C3"_s;
    QTest::newRow("eps, address with =") << address << u"X=1=2"_s << u"X"_s << u"1=2"_s;
    QTest::newRow("eps, Cyrillic")
        << address << u"Открыть радио=A0C0E210"_s << u"Открыть радио"_s << u"A0C0E210"_s;
    QTest::newRow("name, one blank")
        << name << u"A0A1B2C3 SomeFunction"_s << u"SomeFunction"_s << u"SomeFunction"_s;
    QTest::newRow("name, several blanks")
        << name << u"A0 Open The Radio"_s << u"Open The Radio"_s << u"Open The Radio"_s;
    QTest::newRow("name, no blank") << name << u"A0A1B2C3"_s << QString() << QString();
}

void TestListPickers::entryListsShowOneHalfAndGiveTheOther()
{
    QFETCH(PickerKind, kind);
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QFETCH(QString, given);
    EntryFixture f;
    // The same two lines go to both files, with First=1 ahead, so the tested line is always row 1
    // of the entry list.
    const QByteArray lines = joinTextLines({u"First=1"_s, line});
    f.workspace.writeFile(u"Data/eps/phone.eps"_s, lines);
    f.workspace.writeFile(u"Data/sMenu/entrypoints.txt"_s, lines);
    QString title;
    QString shownLine;
    const auto picked = f.pick(kind, [&] {
        title = f.picker.windowTitle();
        // Only address mode needs a file clicked; in name mode entrypoints.txt is already chosen.
        if (kind == PickerKind::EntryAddress)
            clickRow(f.list("ListFileList"), 0);
        shownLine = f.list("EntryList")->line(1);
        // The shown text is read before the double click, which both chooses and confirms.
        doubleClickRow(f.list("EntryList"), 1);
    });
    QCOMPARE(title, u"Энтрипоинты"_s);
    QCOMPARE(shownLine, shown);
    QCOMPARE(picked, std::optional(given));
}

void TestListPickers::addressModeOkWaitsForAnEntryYetEnterConfirms()
{
    EntryFixture f;
    f.workspace.writeFile(u"Data/eps/b.eps"_s, "Radio=A0\r\nCamera=B0\r\n");
    f.workspace.writeFile(u"Data/eps/a.eps"_s, "Light=C0\r\n");
    f.workspace.writeFile(u"Data/eps/notes.txt"_s, "x");
    const auto first = f.pick(PickerKind::EntryAddress, [&] {
        // Only .eps files are listed: notes.txt is dropped, and a.eps comes first although written
        // after b.eps.
        QCOMPARE(f.list("ListFileList")->lines(), (QStringList{u"a.eps"_s, u"b.eps"_s}));
        QVERIFY(f.list("ListFileList")->hasFocus());
        clickRow(f.list("ListFileList"), 1);
        // A file choice alone leaves Ok disabled until an entry is chosen.
        QVERIFY(!f.button("OkButton")->isEnabled());
        clickRow(f.list("EntryList"), 1);
        QVERIFY(f.button("OkButton")->isEnabled());
        QTest::mouseClick(f.button("OkButton"), Qt::LeftButton);
    });
    // Row 1 of b.eps is Camera, whose other half is B0.
    QCOMPARE(first, std::optional(u"B0"_s));

    // Next time, choosing a file withdraws Ok, yet Enter in the entries confirms the value
    // chosen before.
    bool okEnabled = true;
    const auto second = f.pick(PickerKind::EntryAddress, [&] {
        // The picker reopens on b.eps's entries from the last opening.
        QCOMPARE(f.list("EntryList")->lines(), (QStringList{u"Radio"_s, u"Camera"_s}));
        // Down moves the file choice to a.eps, refilling the entries and withdrawing Ok.
        QTest::keyClick(f.list("ListFileList"), Qt::Key_Down);
        QCOMPARE(f.list("EntryList")->lines(), QStringList{u"Light"_s});
        okEnabled = f.button("OkButton")->isEnabled();
        // Return on the file list passes focus to the entries without closing the picker.
        QTest::keyClick(f.list("ListFileList"), Qt::Key_Return);
        QVERIFY(f.list("EntryList")->hasFocus());
        QVERIFY(f.picker.isVisible());
        // Return there confirms the earlier B0 although Ok was disabled.
        QTest::keyClick(f.list("EntryList"), Qt::Key_Return);
    });
    QVERIFY(!okEnabled);
    QCOMPARE(second, std::optional(u"B0"_s));
}

void TestListPickers::nameModeOffersOnlyEntrypointsTxt()
{
    EntryFixture f;
    f.workspace.writeFile(u"Data/eps/phone.eps"_s, "Radio=A0\r\n");
    f.workspace.writeFile(u"Data/sMenu/entrypoints.txt"_s, "A0 Radio\r\nB0 Camera\r\n");
    const auto picked = f.pick(PickerKind::EntryName, [&] {
        LineList* files = f.list("ListFileList");
        // Only entrypoints.txt is offered, already selected and greyed out, with focus already in
        // the entries.
        QCOMPARE(files->lines(), QStringList{u"entrypoints.txt"_s});
        QCOMPARE(files->selectedRow(), 0);
        QVERIFY(!files->isEnabled());
        QVERIFY(f.list("EntryList")->hasFocus());
        // OtherHalves holds the addresses in the same order as the shown names.
        QCOMPARE(f.list("OtherHalves")->lines(), (QStringList{u"A0"_s, u"B0"_s}));
        // Two Down presses end on Camera, and keypad Enter confirms as Return does.
        QTest::keyClick(f.list("EntryList"), Qt::Key_Down);
        QTest::keyClick(f.list("EntryList"), Qt::Key_Down);
        QTest::keyClick(f.list("EntryList"), Qt::Key_Enter);
    });
    QCOMPARE(picked, std::optional(u"Camera"_s));
}

void TestListPickers::addressModeAfterNameModeShowsTheNamesUntilAFileIsChosen()
{
    EntryFixture f;
    f.workspace.writeFile(u"Data/eps/phone.eps"_s, "Radio=A0\r\n");
    f.workspace.writeFile(u"Data/sMenu/entrypoints.txt"_s, "B0 Camera\r\n");
    // An empty script; only the state this opening leaves in the picker matters, so the result is
    // ignored.
    f.pick(PickerKind::EntryName, [] {});
    QStringList entries;
    bool filesEnabled = false;
    f.pick(PickerKind::EntryAddress, [&] {
        entries = f.list("EntryList")->lines();
        filesEnabled = f.list("ListFileList")->isEnabled();
        QCOMPARE(f.list("ListFileList")->lines(), QStringList{u"phone.eps"_s});
        clickRow(f.list("ListFileList"), 0);
        QCOMPARE(f.list("EntryList")->lines(), QStringList{u"Radio"_s});
    });
    // Until a file is chosen, address mode still shows the names left by name mode, while its file
    // list is enabled again.
    QCOMPARE(entries, QStringList{u"Camera"_s});
    QVERIFY(filesEnabled);
}

void TestListPickers::unreadableEntryListIsReportedAndTheListsStay()
{
    EntryFixture f;
    f.workspace.writeFile(u"Data/eps/a.eps"_s, "Radio=A0\r\n");
    f.workspace.writeFile(u"Data/eps/b.eps"_s, "Camera=B0\r\n");
    f.workspace.writeFile(u"Data/sMenu/entrypoints.txt"_s, "C0 Light\r\n");
    f.pick(PickerKind::EntryAddress, [&] {
        clickRow(f.list("ListFileList"), 0);
        clickRow(f.list("EntryList"), 0);
        // Removed after it was listed.
        QFile::remove(f.workspace.path(u"Data/eps/b.eps"_s));
        // Choosing the removed b.eps shows one error naming its path. The entries, their other
        // halves and Ok stay as they were for a.eps.
        clickRow(f.list("ListFileList"), 1);
        QCOMPARE(f.list("EntryList")->lines(), QStringList{u"Radio"_s});
        QCOMPARE(f.list("OtherHalves")->lines(), QStringList{u"A0"_s});
        QVERIFY(f.button("OkButton")->isEnabled());
    });
    const auto errors = f.prompts.shownOf(ScriptedPrompts::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].text.contains(f.workspace.path(u"Data/eps/b.eps"_s)),
             qPrintable(errors[0].text));

    // With entrypoints.txt gone, name mode keeps the last entries shown and adds a second error
    // that names that file.
    QFile::remove(f.workspace.path(u"Data/sMenu/entrypoints.txt"_s));
    QStringList entries;
    f.pick(PickerKind::EntryName, [&] { entries = f.list("EntryList")->lines(); });
    QCOMPARE(entries, QStringList{u"Radio"_s});
    QCOMPARE(f.prompts.count(ScriptedPrompts::Kind::Error), 2);
    QVERIFY(f.prompts.shown().last().text.contains(u"entrypoints.txt"_s));
}

void TestListPickers::shortcutsShowDescriptionsAndGiveNames()
{
    ShortcutFixture f;
    // PLAIN has no '=', so it appears as an empty description line.
    f.workspace.writeFile(u"Data/shortcuts_sg.shc"_s,
                          "ScreenShot=Take a picture of the screen\r\nPLAIN\r\n");
    f.workspace.writeFile(u"Data/shortcuts_nsg.shc"_s, joinTextLines({u"ALARM=Будильник"_s}));
    // linkTypeChosen comes before pick; shortcutPlatformsFollowTheirFiles shows it is what checks
    // which shortcut files exist.
    f.picker.linkTypeChosen(PickerKind::Shortcut);

    // Nothing is loaded nor chosen at the very first opening.
    QString title;
    const auto first = f.pick(PickerKind::Shortcut, [&] {
        title = f.picker.windowTitle();
        QVERIFY(!f.find<QRadioButton>("SGoldPlatform")->isChecked());
        QVERIFY(!f.find<QRadioButton>("NewSGoldPlatform")->isChecked());
        QVERIFY(f.list("DescriptionList")->isEmpty());
        QCOMPARE(f.find<QLabel>("ChosenShortcut")->text(), QString());
        // Ok with nothing chosen gives an empty string, not an empty optional.
        QTest::mouseClick(f.button("OkButton"), Qt::LeftButton);
    });
    QCOMPARE(title, u"Шорткаты"_s);
    QCOMPARE(first, std::optional(QString()));

    const auto chosen = f.pick(PickerKind::Shortcut, [&] {
        QTest::mouseClick(f.find<QRadioButton>("SGoldPlatform"), Qt::LeftButton);
        // Checking a platform loads its descriptions and moves focus to them.
        QCOMPARE(f.list("DescriptionList")->lines(),
                 (QStringList{u"Take a picture of the screen"_s, QString()}));
        QVERIFY(f.list("DescriptionList")->hasFocus());
        clickRow(f.list("DescriptionList"), 0);
        QCOMPARE(f.find<QLabel>("ChosenShortcut")->text(), u"Шорткат: ScreenShot"_s);
        // Another platform's list keeps the name chosen.
        QTest::mouseClick(f.find<QRadioButton>("NewSGoldPlatform"), Qt::LeftButton);
        QCOMPARE(f.list("DescriptionList")->lines(), QStringList{u"Будильник"_s});
        QCOMPARE(f.find<QLabel>("ChosenShortcut")->text(), u"Шорткат: ScreenShot"_s);
        QTest::mouseClick(f.button("OkButton"), Qt::LeftButton);
    });
    QCOMPARE(chosen, std::optional(u"ScreenShot"_s));

    // The platform, the list and the name stay; a double click confirms.
    const auto again = f.pick(PickerKind::Shortcut, [&] {
        QVERIFY(f.find<QRadioButton>("NewSGoldPlatform")->isChecked());
        QCOMPARE(f.list("DescriptionList")->lines(), QStringList{u"Будильник"_s});
        // The double click both chooses the first line and confirms, giving ALARM.
        doubleClickRow(f.list("DescriptionList"), 0);
    });
    QCOMPARE(again, std::optional(u"ALARM"_s));
    // NameList holds the names matching the description lines.
    QCOMPARE(f.list("NameList")->lines(), QStringList{u"ALARM"_s});
}

void TestListPickers::shortcutPlatformsFollowTheirFiles()
{
    ShortcutFixture f;
    f.workspace.writeFile(u"Data/shortcuts_nsg.shc"_s, "ALARM=Alarm\r\n");
    f.picker.linkTypeChosen(PickerKind::Shortcut);
    auto* sgold = f.find<QRadioButton>("SGoldPlatform");
    auto* newSgold = f.find<QRadioButton>("NewSGoldPlatform");
    f.pick(PickerKind::Shortcut, [&] {
        // Only the NewSGold file exists, so only that platform is enabled. Clicking the disabled
        // button and pressing Up on the other check nothing, and no list is loaded.
        QVERIFY(!sgold->isEnabled());
        QVERIFY(newSgold->isEnabled());
        QTest::mouseClick(sgold, Qt::LeftButton);
        QTest::keyClick(newSgold, Qt::Key_Up);
    });
    QVERIFY(!sgold->isChecked());
    QVERIFY(f.list("DescriptionList")->isEmpty());

    // Looked at again each time the type is chosen; a screen reader's toggle loads the list.
    f.workspace.writeFile(u"Data/shortcuts_sg.shc"_s, "SHOT=Shot\r\n");
    // Writing the SGold file alone does not enable its button; the next linkTypeChosen does.
    QVERIFY(!sgold->isEnabled());
    f.picker.linkTypeChosen(PickerKind::Shortcut);
    QVERIFY(sgold->isEnabled());
    // toggle() checks the button without a mouse, as a screen reader does, and that alone loads
    // the list.
    sgold->toggle();
    QCOMPARE(f.list("DescriptionList")->lines(), QStringList{u"Shot"_s});
}

void TestListPickers::unreadableShortcutListIsReportedAndThePlatformStays()
{
    ShortcutFixture f;
    f.workspace.writeFile(u"Data/shortcuts_sg.shc"_s, "SHOT=Shot\r\n");
    f.workspace.writeFile(u"Data/shortcuts_nsg.shc"_s, "ALARM=Alarm\r\n");
    // Both buttons are enabled while both files exist; the SGold file is renamed only afterwards,
    // so its button can be clicked with nothing to read.
    f.picker.linkTypeChosen(PickerKind::Shortcut);
    auto* sgold = f.find<QRadioButton>("SGoldPlatform");
    auto* newSgold = f.find<QRadioButton>("NewSGoldPlatform");

    // Before any list is shown, the platform whose list is gone stays unchecked.
    QFile::rename(f.workspace.path(u"Data/shortcuts_sg.shc"_s),
                  f.workspace.path(u"Data/gone.shc"_s));
    sgold->click();
    QVERIFY(!sgold->isChecked());
    QCOMPARE(f.prompts.count(ScriptedPrompts::Kind::Error), 1);

    // NewSGold loads, and its row 0, ALARM, becomes the chosen name.
    newSgold->click();
    clickRow(f.list("DescriptionList"), 0);
    QFile::rename(f.workspace.path(u"Data/gone.shc"_s),
                  f.workspace.path(u"Data/shortcuts_sg.shc"_s));
    QFile::remove(f.workspace.path(u"Data/shortcuts_nsg.shc"_s));
    // SGold now loads Shot, then NewSGold fails because its file was removed.
    sgold->click();
    newSgold->click();
    // The failed list leaves the shown one, its platform checked.
    const auto errors = f.prompts.shownOf(ScriptedPrompts::Kind::Error);
    QCOMPARE(errors.size(), 2);
    QVERIFY(errors[1].text.contains(f.workspace.path(u"Data/shortcuts_nsg.shc"_s)));
    QVERIFY(sgold->isChecked());
    QVERIFY(!newSgold->isChecked());
    QCOMPARE(f.list("DescriptionList")->lines(), QStringList{u"Shot"_s});
    // The chosen name survives both the failed load and the platform switch.
    QCOMPARE(f.picker.chosenName(), u"ALARM"_s);
}

// A screen reader's toggle on a line chooses it as a click does; the greyed file list of the
// name mode takes no choice.
void TestListPickers::screenReaderChoosesEntries()
{
    EntryFixture entries;
    entries.workspace.writeFile(u"Data/eps/b.eps"_s, "Radio=A0\r\nCamera=B0\r\n");
    entries.workspace.writeFile(u"Data/sMenu/entrypoints.txt"_s, "A0 Open\r\n");
    const auto address = entries.pick(PickerKind::EntryAddress, [&] {
        // Toggling a file line fills the entries but, like a click, leaves Ok off until an entry
        // is toggled.
        toggleEntryAccessibly(entries.list("ListFileList"), u"b.eps"_s);
        QCOMPARE(entries.list("EntryList")->lines(), (QStringList{u"Radio"_s, u"Camera"_s}));
        QVERIFY(!entries.button("OkButton")->isEnabled());
        toggleEntryAccessibly(entries.list("EntryList"), u"Camera"_s);
        QVERIFY(entries.button("OkButton")->isEnabled());
        QTest::mouseClick(entries.button("OkButton"), Qt::LeftButton);
    });
    QCOMPARE(address, std::optional(u"B0"_s));
    const auto name = entries.pick(PickerKind::EntryName, [&] {
        // Toggling the greyed file list, even twice, changes nothing and shows no error.
        toggleEntryAccessibly(entries.list("ListFileList"), u"entrypoints.txt"_s);
        toggleEntryAccessibly(entries.list("ListFileList"), u"entrypoints.txt"_s);
        QCOMPARE(entries.list("EntryList")->lines(), QStringList{u"Open"_s});
        toggleEntryAccessibly(entries.list("EntryList"), u"Open"_s);
        QTest::mouseClick(entries.button("OkButton"), Qt::LeftButton);
    });
    QCOMPARE(name, std::optional(u"Open"_s));
    QCOMPARE(entries.prompts.count(ScriptedPrompts::Kind::Error), 0);

    ShortcutFixture shortcuts;
    shortcuts.workspace.writeFile(u"Data/shortcuts_sg.shc"_s, "SHOT=Shot\r\nALARM=Alarm\r\n");
    shortcuts.picker.linkTypeChosen(PickerKind::Shortcut);
    const auto shortcut = shortcuts.pick(PickerKind::Shortcut, [&] {
        // Toggling the radio button loads the SGold list before a line is toggled.
        shortcuts.find<QRadioButton>("SGoldPlatform")->toggle();
        toggleEntryAccessibly(shortcuts.list("DescriptionList"), u"Alarm"_s);
        QCOMPARE(shortcuts.find<QLabel>("ChosenShortcut")->text(), u"Шорткат: ALARM"_s);
        QTest::mouseClick(shortcuts.button("OkButton"), Qt::LeftButton);
    });
    QCOMPARE(shortcut, std::optional(u"ALARM"_s));
}

void TestListPickers::keyButtonsBuildTheCodeText_data()
{
    // Each key button appends one character; the every-key row fixes the mapping in button order.
    // LeftSoftKey gives L, Digit1Key 1, ShortPauseKey a space and EnterKey +, so the first row
    // yields L1 +. Backspace drops the last character and does nothing on an empty text, and Clear
    // empties the text before WaitKey adds W.
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("code");
    QTest::newRow("soft key, 1, short pause, confirm")
        << QStringList{u"LeftSoftKey"_s, u"Digit1Key"_s, u"ShortPauseKey"_s, u"EnterKey"_s}
        << u"L1 +"_s;
    QTest::newRow("every key")
        << QStringList{u"LeftSoftKey"_s, u"RightSoftKey"_s, u"CallKey"_s,        u"EndCallKey"_s,
                       u"UpKey"_s,       u"DownKey"_s,      u"LeftKey"_s,        u"RightKey"_s,
                       u"EnterKey"_s,    u"InternetKey"_s,  u"RandomDigitKey"_s, u"LongPressKey"_s,
                       u"WaitKey"_s,     u"LongPauseKey"_s, u"ShortPauseKey"_s,  u"Digit1Key"_s,
                       u"Digit2Key"_s,   u"Digit3Key"_s,    u"Digit4Key"_s,      u"Digit5Key"_s,
                       u"Digit6Key"_s,   u"Digit7Key"_s,    u"Digit8Key"_s,      u"Digit9Key"_s,
                       u"StarKey"_s,     u"Digit0Key"_s,    u"HashKey"_s}
        << u"LR@!^V<>+J%~WP 123456789*0#"_s;
    QTest::newRow("<- on an empty text") << QStringList{u"BackspaceButton"_s} << QString();
    QTest::newRow("<- removes the last")
        << QStringList{u"UpKey"_s, u"DownKey"_s, u"BackspaceButton"_s} << u"^"_s;
    QTest::newRow("Очистить") << QStringList{u"UpKey"_s, u"ClearCodesButton"_s, u"WaitKey"_s}
                              << u"W"_s;
}

void TestListPickers::keyButtonsBuildTheCodeText()
{
    QFETCH(QStringList, buttons);
    QFETCH(QString, code);
    KeyFixture f;
    const auto picked = f.pick(PickerKind::KeySequence, [&] {
        // Buttons are found by the names in the row, so an unknown name stops the run inside find.
        for (const QString& name : buttons)
            QTest::mouseClick(f.button(qPrintable(name)), Qt::LeftButton);
        QTest::mouseClick(f.button("OkButton"), Qt::LeftButton);
    });
    QCOMPARE(picked, std::optional(code));
}

void TestListPickers::codeTextIsKeptBetweenUses()
{
    KeyFixture f;
    const auto typed = f.pick(PickerKind::KeySequence, [&] {
        QCOMPARE(f.picker.windowTitle(), u"Ввод эмуляции клавиш"_s);
        typeText(f.find<QLineEdit>("CodeField"), u"Ab|Ж 9"_s);
        // Cancel gives an empty optional but keeps the typed text for the next opening.
        QTest::mouseClick(f.button("CancelButton"), Qt::LeftButton);
    });
    QCOMPARE(typed, std::nullopt);
    const auto next = f.pick(PickerKind::KeySequence, [&] {
        QCOMPARE(f.find<QLineEdit>("CodeField")->text(), u"Ab|Ж 9"_s);
        QTest::mouseClick(f.button("OkButton"), Qt::LeftButton);
    });
    QCOMPARE(next, std::optional(u"Ab|Ж 9"_s));

    // The blank cells are buttons that do nothing.
    for (const char* blank : {"BlankLeftOfUp", "BlankRightOfUp", "BlankLeftOfEnter",
                              "BlankRightOfEnter", "BlankLeftOfDown", "BlankRightOfDown"}) {
        QVERIFY(!f.button(blank)->isEnabled());
        QCOMPARE(f.button(blank)->text(), QString());
    }
}

void TestListPickers::builderHasNoDefaultOrCancelKey()
{
    KeyFixture f;
    bool open = false;
    QString afterKeys;
    f.pick(PickerKind::KeySequence, [&] {
        QLineEdit* keys = f.find<QLineEdit>("CodeField");
        keys->setFocus();
        typeText(keys, u"L1"_s);
        // Neither Return nor Escape in the field closes the dialog or adds a character, as no
        // button is default.
        QTest::keyClick(keys, Qt::Key_Return);
        QTest::keyClick(keys, Qt::Key_Escape);
        // A code button used with the mouse is not pressed again by Enter in the code field.
        QTest::mouseClick(f.button("UpKey"), Qt::LeftButton);
        keys->setFocus();
        // Enter after the mouse-clicked UpKey adds no second ^.
        QTest::keyClick(keys, Qt::Key_Enter);
        // A focused button still takes Enter as a press.
        f.button("Digit0Key")->setFocus();
        // The text ends as L1 from typing, ^ from the mouse click and 0 from Return on the focused
        // Digit0Key.
        QTest::keyClick(f.button("Digit0Key"), Qt::Key_Return);
        afterKeys = keys->text();
        open = f.picker.isVisible();
        // No push button may be the default, which is why Return in the field pressed none of
        // them.
        for (const QPushButton* button : f.picker.findChildren<QPushButton*>())
            QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
    });
    QVERIFY(open);
    QCOMPARE(afterKeys, u"L1^0"_s);
}

QTEST_MAIN(TestListPickers)
#include "tst_listpickers.moc"
