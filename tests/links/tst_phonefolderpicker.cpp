/*
 * Drives the phone folder picker dialog through scripted openings and checks the phone path it
 * shows and returns. Each test builds a PickerFixture, whose temporary ProgramDir holds
 * Data/fs/<digit> mirror folders for drives 0, 1, 2 and 4. It then calls pick(), which queues a
 * script on ScriptedPrompts for the next dialog and opens the picker; the script runs while the
 * dialog is active and usually ends it with Ok, Enter, Esc or reject. Widgets are found by object
 * name, and tree nodes by a slash-separated path of captions below the root, expanding each level
 * on the way. Several tests open the same picker more than once to check what it keeps from one
 * opening to the next.
 */
#include "common/appstate.h"
#include "common/linelist.h"
#include "links/phonefolderpicker.h"
#include "support/listclicks.h"
#include "support/scriptedprompts.h"
#include "support/tempworkspace.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// The picker in a temporary ProgramDir whose drive mirrors hold a few folders and files, with a
// list of removable drives of the test's own.
struct PickerFixture
{
    // Declared first because members are built in declaration order and the initializer of state
    // already writes into this workspace.
    TempWorkspace workspace;
    AppState state;
    ScriptedPrompts prompts;
    // The picker's lambda returns this list as it is at the moment of the call, so a test may
    // change it between openings and the next opening sees the new list.
    QStringList removableDrives;
    // Declared last so that state, prompts and removableDrives exist before the picker is built
    // from them.
    PhoneFolderPicker picker;

    // The tail is appended to "prog"; for example "/1/tavu" makes the ProgramDir prog/1/tavu,
    // whose path holds a folder named like a drive digit.
    explicit PickerFixture(const QString& programDirTail = QString())
        : state(makeProgramDir(workspace, programDirTail)),
          picker(state, prompts, [this] { return removableDrives; })
    {
    }

    static QString makeProgramDir(TempWorkspace& workspace, const QString& tail)
    {
        // Mirror 0 gets a folder with a hidden subfolder and a hidden file, mirrors 1 and 2 a
        // single file each, and mirror 4 one folder with a file; no mirror 3 is written.
        const QString programDir = workspace.makeFolder(u"prog"_s + tail);
        for (const char* file :
             {"Data/fs/0/ZBin/smenu/smenu.elf", "Data/fs/0/ZBin/.hidden/x", "Data/fs/0/.profile",
              "Data/fs/1/boot.ini", "Data/fs/2/config.bin", "Data/fs/4/Music/a.mp3"})
            workspace.writeFile(u"prog"_s + tail + u'/' + QLatin1StringView(file), "x");
        return programDir;
    }
    QString mirror(char digit) const
    {
        // For example mirror('2') asks the state for \Data\fs\2 below ProgramDir, the folder that
        // stands for drive 2.
        return state.programPath(u"\\Data\\fs\\"_s + QLatin1Char(digit));
    }

    // Opens the picker and runs the script in it; what the picker gives back.
    std::optional<QString> pick(PickerKind kind, PickerOpening opening,
                                const std::function<void()>& script)
    {
        // The script is queued before picker.pick because pick is what shows the dialog that runs
        // it; the captures by reference stay valid because both happen within this call.
        prompts.runNextDialog([&](QDialog& dialog) {
            dialog.activateWindow();
            // A failing QVERIFY only returns from this lambda, so the script is skipped rather
            // than run against an inactive window.
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            script();
        });
        return picker.pick(kind, opening);
    }

    LineList* drives() const { return picker.findChild<LineList*>(u"DriveList"_s); }
    LineList* cards() const { return picker.findChild<LineList*>(u"CardList"_s); }
    QTreeView* tree() const { return picker.findChild<QTreeView*>(u"FolderTree"_s); }
    QPushButton* ok() const { return picker.findChild<QPushButton*>(u"OkButton"_s); }
    // The label's text is the phone path the picker currently shows, such as "0:\ZBin".
    QString phonePath() const { return picker.findChild<QLabel*>(u"PhonePath"_s)->text(); }
    bool treeShown() const { return tree()->isVisible(); }
    void chooseDrive(int row) const { clickRow(drives(), row); }

    // The caption of the tree's root node.
    QString rootCaption() const { return tree()->model()->index(0, 0).data().toString(); }
    // The captions shown below a node once it is expanded.
    QStringList captionsBelow(const QModelIndex& node) const
    {
        tree()->expand(node);
        // The tree reads a folder when it lays the expanded node out.
        QCoreApplication::processEvents();
        QStringList captions;
        for (int row = 0; row < tree()->model()->rowCount(node); ++row)
            captions.append(tree()->model()->index(row, 0, node).data().toString());
        return captions;
    }
    // The node at a path of captions below the root.
    QModelIndex node(const QString& below) const
    {
        // The model has the drive root as its top-level row 0, so an empty path yields the root
        // itself.
        QModelIndex at = tree()->model()->index(0, 0);
        // SkipEmptyParts turns QString() into no steps at all; "ZBin/smenu" expands the root,
        // takes the row captioned ZBin, expands that and takes smenu.
        for (const QString& caption : below.split(u'/', Qt::SkipEmptyParts)) {
            const int row = int(captionsBelow(at).indexOf(caption));
            // A caption not found below the current node gives an invalid index instead of
            // stepping further.
            if (row < 0)
                return {};
            at = tree()->model()->index(row, 0, at);
        }
        return at;
    }
    void clickNode(const QString& below) const
    {
        const QModelIndex at = node(below);
        // The failure message names the caption path that could not be found.
        QVERIFY2(at.isValid(), qPrintable(below));
        // Scrolling first keeps visualRect inside the viewport, so the click lands on the node.
        tree()->scrollTo(at);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualRect(at).center());
    }
};

} // namespace

// Each slot is one test; the _data slot feeds the test of the same name one row at a time.
class TestPhoneFolderPicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstUseYieldsTheDataDriveRoot();
    void phonePathFollowsTheChosenNode_data();
    void phonePathFollowsTheChosenNode();
    void modesListFoldersOrFilesHiddenOnesIncluded();
    void fileModeOffersOkForFilesOnlyAndEnterConfirms();
    void okAtOpeningIsTheCallersChoice();
    void missingMirrorHidesTheTreeUntilADriveIsShown();
    void driveAndRootAreKeptBetweenOpenings();
    void removableDrivesFollowTheMemoryCardsMirror();
    void enterLeadsThroughTheListsAndEscCancels();
    void screenReaderChoosesDriveAndNode();
};

// On a first opening with no earlier use, the picker is expected to show drive 0 at the root, to
// give focus to the drive list and to keep the memory card list hidden.
void TestPhoneFolderPicker::firstUseYieldsTheDataDriveRoot()
{
    PickerFixture f;
    QString title;
    const auto picked = f.pick(PickerKind::PhoneFolder, PickerOpening::ActionButton, [&] {
        // Read inside the script, while the dialog is open, and compared afterwards.
        title = f.picker.windowTitle();
        QVERIFY(f.treeShown());
        QCOMPARE(f.rootCaption(), u"0:"_s);
        QVERIFY(f.drives()->hasFocus());
        QVERIFY(!f.cards()->isVisible());
        QTest::mouseClick(f.ok(), Qt::LeftButton);
    });
    QCOMPARE(title, u"Выбор папки"_s);
    QCOMPARE(picked, std::optional(u"0:\\"_s));
    // Four drive lines, 0, 1, 2 and 4, so row 3 of the list is drive 4.
    QCOMPARE(f.drives()->lines(),
             (QStringList{u"Data (0:)"_s, u"Cache (1:)"_s, u"Config (2:)"_s, u"MMC (4:)"_s}));
}

// Each row gives a ProgramDir tail, a row of the drive list, a node path, the picker kind and the
// phone path expected both on the label and as the result.
void TestPhoneFolderPicker::phonePathFollowsTheChosenNode_data()
{
    QTest::addColumn<QString>("programDirTail"); // below the temporary folder's "prog"
    QTest::addColumn<int>("drive");
    QTest::addColumn<QString>("node"); // captions below the root
    QTest::addColumn<PickerKind>("kind");
    QTest::addColumn<QString>("phonePath");
    const PickerKind folder = PickerKind::PhoneFolder;
    const PickerKind file = PickerKind::PhoneFile;
    QTest::newRow("folder") << QString() << 0 << u"ZBin/smenu"_s << folder << u"0:\\ZBin\\smenu"_s;
    QTest::newRow("root node") << QString() << 2 << QString() << folder << u"2:\\"_s;
    QTest::newRow("file below a mirror root")
        << QString() << 1 << u"boot.ini"_s << file << u"1:\\boot.ini"_s;
    // The tails put a folder named 1 or 0 into the path leading to the mirrors, which must not end
    // up in the phone path.
    QTest::newRow("ProgramDir with a folder named like the drive")
        << u"/1/tavu"_s << 1 << u"boot.ini"_s << file << u"1:\\boot.ini"_s;
    QTest::newRow("ProgramDir with a folder named like another drive")
        << u"/0/tavu"_s << 0 << u"ZBin/smenu/smenu.elf"_s << file
        << u"0:\\ZBin\\smenu\\smenu.elf"_s;
}

void TestPhoneFolderPicker::phonePathFollowsTheChosenNode()
{
    QFETCH(QString, programDirTail);
    QFETCH(int, drive);
    QFETCH(QString, node);
    QFETCH(PickerKind, kind);
    QFETCH(QString, phonePath);
    PickerFixture f(programDirTail);
    const auto picked = f.pick(kind, PickerOpening::ActionButton, [&] {
        f.chooseDrive(drive);
        // The prefix comes from the drive line itself: "Cache (1:)".right(3) is "1:)", left(2) of
        // that is "1:", and with a backslash added it becomes "1:\".
        QCOMPARE(f.phonePath(), f.drives()->line(drive).right(3).left(2) + u'\\');
        f.clickNode(node);
        QCOMPARE(f.phonePath(), phonePath);
        QTest::mouseClick(f.ok(), Qt::LeftButton);
    });
    QCOMPARE(picked, std::optional(phonePath));
}

// Folder mode is expected to list only folders, hidden ones included, and file mode to list
// folders first and then files.
void TestPhoneFolderPicker::modesListFoldersOrFilesHiddenOnesIncluded()
{
    PickerFixture f;
    QStringList folderMode;
    QStringList folderModeZBin;
    f.pick(PickerKind::PhoneFolder, PickerOpening::ActionButton, [&] {
        folderMode = f.captionsBelow(f.node(QString()));
        folderModeZBin = f.captionsBelow(f.node(u"ZBin"_s));
    });
    // The hidden file .profile at drive 0's root is left out in folder mode.
    QCOMPARE(folderMode, QStringList{u"ZBin"_s});
    QCOMPARE(folderModeZBin, (QStringList{u".hidden"_s, u"smenu"_s}));

    QString title;
    QStringList fileMode;
    f.pick(PickerKind::PhoneFile, PickerOpening::ActionButton, [&] {
        title = f.picker.windowTitle();
        fileMode = f.captionsBelow(f.node(QString()));
    });
    QCOMPARE(title, u"Выбор файла"_s);
    // Folders first.
    QCOMPARE(fileMode, (QStringList{u"ZBin"_s, u".profile"_s}));
}

// In file mode Ok is expected to follow the chosen node: off for a folder, on for a file. Return
// confirms only when Ok would.
void TestPhoneFolderPicker::fileModeOffersOkForFilesOnlyAndEnterConfirms()
{
    PickerFixture f;
    bool stillOpen = false;
    const auto picked = f.pick(PickerKind::PhoneFile, PickerOpening::ActionButton, [&] {
        // Opened from the action button, Ok starts enabled even though the root is a folder.
        QVERIFY(f.ok()->isEnabled());
        f.clickNode(u"ZBin/smenu"_s);
        QVERIFY(!f.ok()->isEnabled());
        QTest::keyClick(f.tree(), Qt::Key_Return);
        // Captured here and checked after pick, because a QVERIFY inside the script would only
        // leave the lambda.
        stillOpen = f.picker.isVisible();
        f.clickNode(u"ZBin/smenu/smenu.elf"_s);
        QVERIFY(f.ok()->isEnabled());
        QTest::keyClick(f.tree(), Qt::Key_Return);
    });
    QVERIFY(stillOpen);
    QCOMPARE(picked, std::optional(u"0:\\ZBin\\smenu\\smenu.elf"_s));

    // In folder mode a folder is what is wanted.
    const auto folder = f.pick(PickerKind::PhoneFolder, PickerOpening::ActionButton, [&] {
        f.clickNode(u"ZBin"_s);
        QVERIFY(f.ok()->isEnabled());
        // Key_Enter (the keypad key) is tried here, while Return was tried above.
        QTest::keyClick(f.tree(), Qt::Key_Enter);
    });
    QCOMPARE(folder, std::optional(u"0:\\ZBin"_s));
}

// From the action button Ok is offered at once; from the parameter field it stays as the last
// use left it.
void TestPhoneFolderPicker::okAtOpeningIsTheCallersChoice()
{
    // The first opening leaves folder ZBin chosen in file mode, which turns Ok off. A
    // parameter-field opening is expected to keep that, and an action-button opening turns Ok back
    // on.
    PickerFixture f;
    f.pick(PickerKind::PhoneFile, PickerOpening::ActionButton, [&] { f.clickNode(u"ZBin"_s); });
    bool okEnabled = true;
    f.pick(PickerKind::PhoneFile, PickerOpening::ParameterField,
           [&] { okEnabled = f.ok()->isEnabled(); });
    QVERIFY(!okEnabled);
    f.pick(PickerKind::PhoneFolder, PickerOpening::ActionButton,
           [&] { okEnabled = f.ok()->isEnabled(); });
    QVERIFY(okEnabled);
}

void TestPhoneFolderPicker::missingMirrorHidesTheTreeUntilADriveIsShown()
{
    PickerFixture f;
    // Removed before the opening, so only drive 2's mirror is missing.
    QVERIFY(QDir(f.mirror('2')).removeRecursively());
    const auto picked = f.pick(PickerKind::PhoneFolder, PickerOpening::ActionButton, [&] {
        f.chooseDrive(1);
        QCOMPARE(f.rootCaption(), u"1:"_s);
        // Drive row 2 is Config (2:), whose mirror is gone, so the tree is expected to hide.
        f.chooseDrive(2);
        QVERIFY(!f.treeShown());
        // The drive shown before stays the one picked.
        QCOMPARE(f.phonePath(), u"1:\\"_s);
        f.chooseDrive(0);
        QVERIFY(f.treeShown());
        QCOMPARE(f.rootCaption(), u"0:"_s);
        QCOMPARE(f.phonePath(), u"0:\\"_s);
        QTest::mouseClick(f.ok(), Qt::LeftButton);
    });
    QCOMPARE(picked, std::optional(u"0:\\"_s));

    // A root that has gone by the next opening hides the tree, and nothing is picked.
    QVERIFY(QDir(f.mirror('0')).removeRecursively());
    bool shown = true;
    const auto nothing = f.pick(PickerKind::PhoneFolder, PickerOpening::ActionButton, [&] {
        shown = f.treeShown();
        QCOMPARE(f.phonePath(), QString());
        QTest::mouseClick(f.ok(), Qt::LeftButton);
    });
    QVERIFY(!shown);
    QCOMPARE(nothing, std::nullopt);
}

// Each opening shows the drive of the last use at its root, read afresh.
void TestPhoneFolderPicker::driveAndRootAreKeptBetweenOpenings()
{
    // The first opening chooses a file on drive 1 and is cancelled. The file written afterwards
    // checks that the next opening reads the folder again instead of reusing the old listing.
    PickerFixture f;
    f.pick(PickerKind::PhoneFile, PickerOpening::ActionButton, [&] {
        f.chooseDrive(1);
        f.clickNode(u"boot.ini"_s);
        f.picker.reject();
    });
    f.workspace.writeFile(u"prog/Data/fs/1/new.txt"_s, "x");
    QString caption;
    QStringList below;
    int markedDrive = -1;
    const auto picked = f.pick(PickerKind::PhoneFile, PickerOpening::ActionButton, [&] {
        caption = f.rootCaption();
        below = f.captionsBelow(f.node(QString()));
        markedDrive = f.drives()->selectedRow();
        QTest::mouseClick(f.ok(), Qt::LeftButton);
    });
    QCOMPARE(caption, u"1:"_s);
    QCOMPARE(below, (QStringList{u"boot.ini"_s, u"new.txt"_s}));
    QCOMPARE(markedDrive, 1);
    // Only the drive is kept: the result is the root "1:\", not the file chosen before the cancel.
    QCOMPARE(picked, std::optional(u"1:\\"_s));
}

void TestPhoneFolderPicker::removableDrivesFollowTheMemoryCardsMirror()
{
    PickerFixture f;
    // Two folders stand for removable drives; only H gets contents, so the tests can tell which
    // one is the root.
    const QString cardF = f.workspace.makeFolder(u"media/F"_s);
    const QString cardH = f.workspace.makeFolder(u"media/H"_s);
    f.workspace.writeFile(u"media/H/DCIM/a.jpg"_s, "x");
    f.removableDrives = {cardF, cardH};

    const auto picked = f.pick(PickerKind::PhoneFile, PickerOpening::ActionButton, [&] {
        // Row 3 is MMC (4:), the drive that shows the memory card list.
        f.chooseDrive(3);
        QVERIFY(f.cards()->isVisible());
        // The list holds the drive's own mirror first, then each removable drive in the order the
        // lambda returned them.
        QCOMPARE(f.cards()->lines(), (QStringList{u"Data\\fs\\4"_s, cardF, cardH}));
        // The tree waits for a choice in the memory card's list.
        QCOMPARE(f.rootCaption(), u"0:"_s);
        clickRow(f.cards(), 0);
        QCOMPARE(f.rootCaption(), u"4:"_s);
        QCOMPARE(f.captionsBelow(f.node(QString())), QStringList{u"Music"_s});
        // Row 2 is folder H; a removable drive still gets the phone prefix 4:.
        clickRow(f.cards(), 2);
        QCOMPARE(f.rootCaption(), u"4:"_s);
        QCOMPARE(f.phonePath(), u"4:\\"_s);
        f.clickNode(u"DCIM/a.jpg"_s);
        QTest::mouseClick(f.ok(), Qt::LeftButton);
    });
    QCOMPARE(picked, std::optional(u"4:\\DCIM\\a.jpg"_s));

    // The card stays the root at the next opening.
    QStringList below;
    // The second opening is expected to keep folder H as root and its row selected in the card
    // list.
    f.pick(PickerKind::PhoneFolder, PickerOpening::ActionButton, [&] {
        below = f.captionsBelow(f.node(QString()));
        QCOMPARE(f.cards()->selectedRow(), 2);
    });
    QCOMPARE(below, QStringList{u"DCIM"_s});

    // Taken out meanwhile, it leaves the tree hidden.
    QVERIFY(QDir(cardH).removeRecursively());
    // H is both deleted and dropped from the removable list before the third opening.
    f.removableDrives = {cardF};
    bool shown = true;
    f.pick(PickerKind::PhoneFolder, PickerOpening::ActionButton, [&] { shown = f.treeShown(); });
    QVERIFY(!shown);
}

// Return is expected to move focus along drive list, card list and tree, and Esc to cancel.
void TestPhoneFolderPicker::enterLeadsThroughTheListsAndEscCancels()
{
    PickerFixture f;
    const auto cancelled = f.pick(PickerKind::PhoneFolder, PickerOpening::ActionButton, [&] {
        QTest::keyClick(f.drives(), Qt::Key_Return);
        QVERIFY(f.tree()->hasFocus());
        f.drives()->setFocus();
        // End selects the last row, drive 4, which brings up the card list.
        QTest::keyClick(f.drives(), Qt::Key_End);
        QCOMPARE(f.drives()->selectedRow(), 3);
        QVERIFY(f.cards()->isVisible());
        QTest::keyClick(f.drives(), Qt::Key_Return);
        QVERIFY(f.cards()->hasFocus());
        // Any entry of the card list belongs to drive 4, so the root caption becomes 4: either
        // way.
        QTest::keyClick(f.cards(), Qt::Key_Down);
        QCOMPARE(f.rootCaption(), u"4:"_s);
        QTest::keyClick(f.cards(), Qt::Key_Return);
        QVERIFY(f.tree()->hasFocus());
        QVERIFY(f.picker.isVisible());
        QTest::keyClick(f.tree(), Qt::Key_Escape);
    });
    QCOMPARE(cancelled, std::nullopt);
    // The dialog's result code confirms that Esc rejected it rather than the script ending some
    // other way.
    QCOMPARE(f.picker.result(), int(QDialog::Rejected));
}

// A drive or a node chosen through a screen reader is chosen as by a click.
void TestPhoneFolderPicker::screenReaderChoosesDriveAndNode()
{
    PickerFixture f;
    const auto picked = f.pick(PickerKind::PhoneFile, PickerOpening::ActionButton, [&] {
        // toggleEntryAccessibly chooses the drive line the way an assistive tool would, without a
        // mouse click.
        toggleEntryAccessibly(f.drives(), u"Cache (1:)"_s);
        QCOMPARE(f.rootCaption(), u"1:"_s);
        QCOMPARE(f.phonePath(), u"1:\\"_s);
        // A screen reader's toggle selects the node without making it the current one.
        f.tree()->selectionModel()->select(
            f.node(u"boot.ini"_s), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCOMPARE(f.phonePath(), u"1:\\boot.ini"_s);
        QVERIFY(f.ok()->isEnabled());
        QTest::mouseClick(f.ok(), Qt::LeftButton);
    });
    QCOMPARE(picked, std::optional(u"1:\\boot.ini"_s));
}

QTEST_MAIN(TestPhoneFolderPicker)
#include "tst_phonefolderpicker.moc"
