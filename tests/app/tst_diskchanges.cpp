/*
 * Checks how the started editor reacts when the files it has open change on disk behind it.
 * WatchFixture writes a two-line main.mnu and a two-line menu.cfg, starts the editor on the menu
 * file, and points to one document through the object names of its line list and status label.
 * writeFromOutside plays another program, writing in place or renaming a new file over the old
 * one, and each test waits with QTRY for the editor's reaction. An unedited document is read again
 * silently, an edited one asks first, the editor's own saves ask nothing, a deleted file leaves
 * the lines alone, a late menu.cfg is picked up, and a replaced background or menu is drawn again.
 * The fixture's scripted prompts answer the questions and record every box shown.
 */
#include "common/linelist.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "preview/previewcommands.h"
#include "preview/testpictures.h"
#include "support/editorfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

const QStringList menuLines = {u"A|#1|FILE|0:\\a"_s, u"B|#2|ROOTMENU"_s};
const QStringList cfgLines = {u"X0 :1"_s, u"Y0 :2"_s};

// Another program writes a file: in place, or as a new file renamed over the old one.
void writeFromOutside(const QString& path, const QStringList& lines, bool replace)
{
    // QSaveFile writes a temporary file and renames it over the path on commit, so the watched
    // file is replaced by a new one. The other branch truncates and rewrites the same file.
    if (replace) {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(joinTextLines(lines));
        file.commit();
    } else {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(joinTextLines(lines));
    }
}

// One of the two documents the editor watches, open in a started editor.
struct Document
{
    const char* list;   // the list that shows its lines
    const char* status; // the line that tells of a change on disk
    QString relative;   // below the menu folder
    // The lines written at start; a test writes them back to show that the watch still works.
    QStringList lines;
};

struct WatchFixture : EditorFixture
{
    // Both documents are written before start, so the editor opens with both loaded; the menu file
    // is the one passed to open.
    explicit WatchFixture(const Document& document) : document(document)
    {
        writeMenuFolderFile(u"mnu/main.mnu"_s, joinTextLines(menuLines));
        writeMenuFolderFile(u"data/menu.cfg"_s, joinTextLines(cfgLines));
        start(menuFolderFile(u"mnu/main.mnu"_s));
    }
    const Document document;
    QString path() const { return menuFolderFile(document.relative); }
    LineList* list() const { return find<LineList>(document.list); }
    QString status() const { return find<QLabel>(document.status)->text(); }
    bool changed() const
    {
        // The two documents are told apart only by the .cfg ending of the relative path, and
        // editTheLines uses the same rule to choose which flag to set.
        return document.relative.endsWith(u".cfg"_s) ? state.cfgChanged() : state.menuChanged();
    }
    // Replaces the first line in the list and marks that document as changed in the editor state,
    // as a user's edit would.
    void editTheLines()
    {
        list()->replaceLine(0, u"edited"_s);
        if (document.relative.endsWith(u".cfg"_s))
            state.setCfgChanged(true);
        else
            state.setMenuChanged(true);
    }
};

// The object names tie each document to its line list and its status label in the main window.
const Document menuFile{"ItemList", "HelpLine", u"mnu/main.mnu"_s, menuLines};
const Document cfgFile{"CfgLines", "CfgStatus", u"data/menu.cfg"_s, cfgLines};
// One line that differs from both documents, so a reload shows whichever document is watched.
const QStringList fromOutside = {u"new|#5|FILE|0:\\n"_s};

} // namespace

// Registers Document so it can be a column type of the data-driven tests.
Q_DECLARE_METATYPE(Document)

class TestDiskChanges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unchangedDocumentIsReadAgain_data();
    void unchangedDocumentIsReadAgain();
    void changedDocumentAsksFirst_data();
    void changedDocumentAsksFirst();
    void ownSaveAsksNothing();
    void deletedFileStaysDeleted();
    void menuCfgThatArrivesIsRead_data();
    void menuCfgThatArrivesIsRead();
    void drawnPictureChangedOnDiskRedraws();
};

void TestDiskChanges::unchangedDocumentIsReadAgain_data()
{
    QTest::addColumn<Document>("document");
    QTest::addColumn<bool>("replace");
    QTest::newRow("menu file written in place") << menuFile << false;
    QTest::newRow("menu file replaced") << menuFile << true;
    QTest::newRow("menu.cfg written in place") << cfgFile << false;
    QTest::newRow("menu.cfg replaced") << cfgFile << true;
}

void TestDiskChanges::unchangedDocumentIsReadAgain()
{
    QFETCH(Document, document);
    QFETCH(bool, replace);
    WatchFixture editor(document);
    // The document has not been edited, so the editor must take the new lines, stay unchanged,
    // note the change in its status line and show no box.
    writeFromOutside(editor.path(), fromOutside, replace);
    QTRY_COMPARE(editor.list()->lines(), fromOutside);
    QVERIFY(!editor.changed());
    QVERIFY(editor.status().contains(u"изменён на диске"_s));
    QVERIFY(editor.prompts.shown().isEmpty());

    // The file stays watched after it was replaced.
    writeFromOutside(editor.path(), document.lines, replace);
    QTRY_COMPARE(editor.list()->lines(), document.lines);
}

void TestDiskChanges::changedDocumentAsksFirst_data()
{
    QTest::addColumn<Document>("document");
    QTest::addColumn<bool>("reload");
    QTest::newRow("menu file, yes") << menuFile << true;
    QTest::newRow("menu file, no") << menuFile << false;
    QTest::newRow("menu.cfg, yes") << cfgFile << true;
    QTest::newRow("menu.cfg, no") << cfgFile << false;
}

// The document is edited first, so a replacement on disk must ask exactly one question that names
// the file. Yes takes the disk's lines and clears the changed flag; no keeps the edit and the
// flag.
void TestDiskChanges::changedDocumentAsksFirst()
{
    QFETCH(Document, document);
    QFETCH(bool, reload);
    WatchFixture editor(document);
    editor.editTheLines();
    const QStringList edited = editor.list()->lines();
    // The answer is queued before the write because the question comes from the file watch and not
    // from any call the test makes.
    editor.prompts.answerNext(reload);
    writeFromOutside(editor.path(), fromOutside, true);
    QTRY_COMPARE(editor.prompts.count(ScriptedPrompts::Kind::Question), 1);
    QVERIFY(editor.prompts.shown().first().text.contains(fileNamePart(editor.path())));
    QCOMPARE(editor.list()->lines(), reload ? fromOutside : edited);
    QCOMPARE(editor.changed(), !reload);
}

// Saves the edited menu through its menu entry and menu.cfg through its button. Although both
// writes reach the watched files, no box may appear, the edit stays shown and the status line
// carries no change note. The half-second wait gives a late notification time to arrive.
void TestDiskChanges::ownSaveAsksNothing()
{
    WatchFixture editor(menuFile);
    editor.editTheLines();
    editor.find<QAction>("SaveEntry")->trigger();
    editor.find<LineList>("CfgLines")->replaceLine(0, u"X0 :9"_s);
    QTest::mouseClick(editor.find<QPushButton>("CfgSaveButton"), Qt::LeftButton);
    QTest::qWait(500);
    QVERIFY(editor.prompts.shown().isEmpty());
    QCOMPARE(editor.list()->line(0), u"edited"_s);
    QVERIFY(!editor.status().contains(u"изменён на диске"_s));
}

void TestDiskChanges::deletedFileStaysDeleted()
{
    WatchFixture editor(menuFile);
    QFile::remove(editor.path());
    // Once the status mentions the deletion, the further wait shows that the editor neither
    // empties its list nor writes the file back.
    QTRY_VERIFY(editor.status().contains(u"удалён"_s));
    QTest::qWait(300);
    QCOMPARE(editor.list()->lines(), menuLines);
    QVERIFY(!QFile::exists(editor.path()));
}

void TestDiskChanges::menuCfgThatArrivesIsRead_data()
{
    QTest::addColumn<bool>("dataFolderThere");
    QTest::newRow("into the data folder") << true;
    QTest::newRow("with its data folder") << false;
}

// Starts without menu.cfg, either with an empty data folder or with none. The file-name label
// starts with the not-found text and the save button is disabled until the folder and file arrive.
// The lines must then be read without marking a change or asking anything.
void TestDiskChanges::menuCfgThatArrivesIsRead()
{
    QFETCH(bool, dataFolderThere);
    EditorFixture editor;
    editor.writeMenuFolderFile(u"mnu/main.mnu"_s, joinTextLines(menuLines));
    if (dataFolderThere)
        QVERIFY(QDir().mkpath(editor.menuFolderFile(u"data"_s)));
    editor.start(editor.menuFolderFile(u"mnu/main.mnu"_s));
    const QString cfgPath = editor.menuFolderFile(u"data/menu.cfg"_s);
    QVERIFY(editor.find<QLabel>("CfgFileName")->text().startsWith(u"Не найден"_s));
    QVERIFY(!editor.find<QPushButton>("CfgSaveButton")->isEnabled());

    // As a fetch from the phone writes it: the folder first, then the file in it.
    QVERIFY(QDir().mkpath(editor.menuFolderFile(u"data"_s)));
    writeFromOutside(cfgPath, cfgLines, true);
    QTRY_COMPARE(editor.find<LineList>("CfgLines")->lines(), cfgLines);
    QCOMPARE(editor.find<QLabel>("CfgFileName")->text(), QDir::toNativeSeparators(cfgPath));
    QVERIFY(editor.find<QPushButton>("CfgSaveButton")->isEnabled());
    QVERIFY(!editor.state.cfgChanged());
    QVERIFY(editor.prompts.shown().isEmpty());
}

void TestDiskChanges::drawnPictureChangedOnDiskRedraws()
{
    EditorFixture editor;
    editor.writeMenuFolderFile(u"mnu/main.mnu"_s, joinTextLines(menuLines));
    editor.writeMenuFolderFile(u"data/menu.cfg"_s,
                               joinTextLines({u"MainBGimg :bg.png"_s, u"X0 :0"_s, u"Y0 :0"_s}));
    const QString background = u"Data/sMenu/data/images/bg.png"_s;
    writePicture(editor.workspace, background, {40, 40}, Qt::red);
    editor.start();
    const auto* preview = editor.find<PreviewCommands>("PreviewCommands");
    // The point (5, 315) must show the background's colour, red before the replacement and blue
    // after it.
    const QPoint inside(5, 320 - 5);
    QCOMPARE(preview->image().pixelColor(inside), QColor(Qt::red));

    // Saved by a picture editor as a new file renamed over the old one.
    const QString replacement = writePicture(editor.workspace, u"bg-new.png"_s, {40, 40}, Qt::blue);
    QFile::remove(editor.workspace.path(background));
    QFile::rename(replacement, editor.workspace.path(background));
    QTRY_COMPARE(preview->image().pixelColor(inside), QColor(Qt::blue));

    // main.mnu changed on disk is drawn too.
    const int labels = int(preview->scene().elements.size());
    writeFromOutside(editor.menuFolderFile(u"mnu/main.mnu"_s), menuLines + menuLines, false);
    QTRY_VERIFY(preview->scene().elements.size() > labels);
    QVERIFY(editor.prompts.shown().isEmpty());
}

QTEST_MAIN(TestDiskChanges)
#include "tst_diskchanges.moc"
