/*
 * Drives a FileChooser dialog over files written into a temporary program folder. For each
 * ChooserUse it checks which folder is listed, the title and the width. It checks how choosing by
 * mouse, keyboard or accessibility toggle enables Ok and Delete, how pictures are previewed, and
 * how deletion asks, refreshes and reports failures. Each test builds its own ChooserFixture,
 * writes files below Data/sMenu, calls setUp with a use, and only then shows the dialog and works
 * its children found by object name. Errors and questions go through ScriptedPrompts, so tests
 * script answers with answerNext and count the prompts that were shown.
 */
#include "common/appstate.h"
#include "common/linelist.h"
#include "links/filechooser.h"
#include "preview/testpictures.h"
#include "support/listclicks.h"
#include "support/scriptedprompts.h"
#include "support/tempworkspace.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// A chooser on a menu folder in a temporary ProgramDir; files are written below the menu folder.
struct ChooserFixture
{
    // Members are built in declaration order, so the workspace exists before AppState reads its
    // root, and the chooser is given state and prompts only after both are built; the chooser must
    // stay declared last.
    TempWorkspace workspace;
    AppState state{workspace.root()};
    ScriptedPrompts prompts;
    FileChooser chooser{state, prompts};

    // Paths are relative to the menu folder Data/sMenu; tests keep the returned path to check it
    // with QFile::exists and to search for it in prompt texts.
    QString write(const QString& relative, const QByteArray& bytes = "x")
    {
        return workspace.writeFile(u"Data/sMenu/"_s + relative, bytes);
    }
    // Writes a real picture of the given size in Qt::red, so previews can be checked by pixel
    // colour as well as by size.
    QString picture(const QString& relative, QSize size)
    {
        return writePicture(workspace, u"Data/sMenu/"_s + relative, size, Qt::red);
    }
    // Controls are looked up by object name, so the names used here and below are part of what
    // these tests fix in the chooser.
    LineList* files() const { return chooser.findChild<LineList*>(u"FileList"_s); }
    QPushButton* button(const char* name) const
    {
        return chooser.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QWidget* widget(const char* name) const
    {
        return chooser.findChild<QWidget*>(QString::fromLatin1(name));
    }
    // The row index comes from the list's current lines, so the name must already be listed when
    // this is called.
    void choose(const QString& name) { clickRow(files(), int(files()->lines().indexOf(name))); }
};

} // namespace

class TestFileChooser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachUseSetsUpItsFolder_data();
    void eachUseSetsUpItsFolder();
    void okFollowsTheChoiceAndDoubleClickConfirms();
    void narrowChooserPutsButtonsUnderTheList();
    void missingFolderIsReportedAndNotOpened();
    void picturePreviews_data();
    void picturePreviews();
    void undecodablePictureIsReportedAndTheChooserGoesOn_data();
    void undecodablePictureIsReportedAndTheChooserGoesOn();
    void deleteAsksFirst();
    void deleteRefreshesTheMenuListsAsTheUseSays_data();
    void deleteRefreshesTheMenuListsAsTheUseSays();
    void failedDeleteIsReportedAndKeepsTheChoice();
};

void TestFileChooser::eachUseSetsUpItsFolder_data()
{
    QTest::addColumn<ChooserUse>("use");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("width");
    // Pictures are expected as A.BMP, b.png, c.gpf although written as b.png, A.BMP, c.gpf, and
    // menus as a.mnu, B.MNU; notes.txt, a.txt and the folder named folder.png are left out.
    // Picture uses are 325 wide, menu uses 165.
    const QStringList pictures = {u"A.BMP"_s, u"b.png"_s, u"c.gpf"_s};
    const QStringList menus = {u"a.mnu"_s, u"B.MNU"_s};
    QTest::newRow("item icon") << ChooserUse::ItemIcon << u"Выбор иконки"_s << pictures << 325;
    QTest::newRow("submenu") << ChooserUse::Submenu << u"Выбор подменю"_s << menus << 165;
    QTest::newRow("open menu") << ChooserUse::OpenMenu << u"Открыть меню"_s << menus << 165;
    // CfgImage lists data/images itself, so only back.png appears: neither the icons subfolder nor
    // any file inside it is listed.
    QTest::newRow("image value") << ChooserUse::CfgImage << u"Выбор изображения"_s
                                 << QStringList{u"back.png"_s} << 325;
}

void TestFileChooser::eachUseSetsUpItsFolder()
{
    QFETCH(ChooserUse, use);
    QFETCH(QString, title);
    QFETCH(QStringList, listed);
    QFETCH(int, width);
    ChooserFixture f;
    for (const QString& name : {u"b.png"_s, u"A.BMP"_s, u"c.gpf"_s, u"notes.txt"_s})
        f.write(u"data/images/icons/"_s + name);
    // A folder with a picture extension, to show that only files are listed.
    f.workspace.makeFolder(u"Data/sMenu/data/images/icons/folder.png"_s);
    f.write(u"data/images/back.png"_s);
    f.write(u"mnu/a.mnu"_s);
    f.write(u"mnu/B.MNU"_s);
    f.write(u"mnu/a.txt"_s);

    QVERIFY(f.chooser.setUp(use));
    QCOMPARE(f.chooser.windowTitle(), title);
    QCOMPARE(f.files()->lines(), listed);
    QCOMPARE(f.chooser.width(), width);
    // Nothing is chosen right after setUp, so Ok starts disabled.
    QVERIFY(!f.button("OkButton")->isEnabled());

    // Set up again, the chooser reads its folder anew.
    for (const char* folder : {"data/images/icons/", "data/images/", "mnu/"})
        QFile::remove(f.workspace.path(u"Data/sMenu/"_s + QLatin1StringView(folder) + listed[0]));
    // listed[0] is removed from all three folders; QFile::remove just returns false where the file
    // is absent, for example A.BMP exists only in icons. The second listing must then begin at the
    // old second name, and for CfgImage it is empty.
    QVERIFY(f.chooser.setUp(use));
    QCOMPARE(f.files()->lines(), listed.mid(1));
}

void TestFileChooser::okFollowsTheChoiceAndDoubleClickConfirms()
{
    ChooserFixture f;
    f.write(u"mnu/a.mnu"_s);
    f.write(u"mnu/b.mnu"_s);
    QVERIFY(f.chooser.setUp(ChooserUse::OpenMenu));
    f.chooser.show();
    QVERIFY(!f.button("OkButton")->isEnabled());
    QVERIFY(!f.button("DeleteButton")->isEnabled());
    QCOMPARE(f.chooser.chosenPath(), QString());

    // Row 1 is b.mnu because a.mnu comes first. chosenPath is the menu-folder path built from the
    // backslash form \mnu\b.mnu.
    clickRow(f.files(), 1);
    QVERIFY(f.button("OkButton")->isEnabled());
    QVERIFY(f.button("DeleteButton")->isEnabled());
    QCOMPARE(f.chooser.chosenPath(), f.state.menuFolderPath(u"\\mnu\\b.mnu"_s));
    QCOMPARE(f.chooser.chosenName(), u"b.mnu"_s);

    // A double click both chooses row 0 and accepts, which also hides the dialog.
    doubleClickRow(f.files(), 0);
    QCOMPARE(f.chooser.result(), int(QDialog::Accepted));
    QVERIFY(!f.chooser.isVisible());
    QCOMPARE(f.chooser.chosenName(), u"a.mnu"_s);

    // By keyboard: the arrows choose, Enter confirms.
    f.chooser.setResult(QDialog::Rejected);
    // The result was set back to Rejected just above, so the Accepted check after Return can only
    // come from the Enter key.
    f.chooser.show();
    // Two Down presses end on b.mnu, the second row, and the choice follows the current row.
    QTest::keyClick(f.files(), Qt::Key_Down);
    QTest::keyClick(f.files(), Qt::Key_Down);
    QCOMPARE(f.chooser.chosenName(), u"b.mnu"_s);
    QVERIFY(f.button("OkButton")->isEnabled());
    QTest::keyClick(f.files(), Qt::Key_Return);
    QCOMPARE(f.chooser.result(), int(QDialog::Accepted));

    // Opened again, Delete waits for a new choice.
    f.chooser.show();
    // Only show is called here, without setUp, and the earlier choice of b.mnu no longer enables
    // Delete.
    QVERIFY(!f.button("DeleteButton")->isEnabled());

    // A screen reader's toggle chooses as a click does.
    QVERIFY(f.chooser.setUp(ChooserUse::OpenMenu));
    // setUp ran again just above, so the toggle acts on a freshly read list.
    toggleEntryAccessibly(f.files(), u"b.mnu"_s);
    QCOMPARE(f.chooser.chosenName(), u"b.mnu"_s);
    QVERIFY(f.button("OkButton")->isEnabled());
    QVERIFY(f.button("DeleteButton")->isEnabled());
    f.chooser.hide();
}

void TestFileChooser::narrowChooserPutsButtonsUnderTheList()
{
    ChooserFixture f;
    // Empty folders are enough for setUp to succeed, whereas with no folder it fails, as the
    // missing-folder test shows. The icons folder is needed because the second half switches to
    // ItemIcon.
    f.workspace.makeFolder(u"Data/sMenu/mnu"_s);
    f.workspace.makeFolder(u"Data/sMenu/data/images/icons"_s);
    QVERIFY(f.chooser.setUp(ChooserUse::Submenu));
    f.chooser.show();
    const QRect files = f.files()->geometry();
    for (const char* name : {"DeleteButton", "OkButton", "CancelButton"}) {
        const QRect button = f.button(name)->geometry();
        // In the narrow 165-pixel Submenu layout, every button must start below the list's bottom
        // edge and lie wholly inside the dialog.
        QVERIFY2(button.top() > files.bottom(), name);
        QVERIFY2(f.chooser.rect().contains(button), name);
    }

    // In the wider ItemIcon layout, Delete sits to the right of the list and below the icon
    // squares instead.
    QVERIFY(f.chooser.setUp(ChooserUse::ItemIcon));
    QVERIFY(f.button("DeleteButton")->geometry().left() > f.files()->geometry().right());
    QVERIFY(f.button("DeleteButton")->geometry().top() >
            f.widget("IconSquares")->geometry().bottom());
}

void TestFileChooser::missingFolderIsReportedAndNotOpened()
{
    ChooserFixture f;
    // No folder is written, so setUp fails for ItemIcon with exactly one error, whose text holds
    // the icons folder path in native separators.
    QVERIFY(!f.chooser.setUp(ChooserUse::ItemIcon));
    QCOMPARE(f.prompts.count(ScriptedPrompts::Kind::Error), 1);
    QVERIFY(f.prompts.shown().first().text.contains(
        QDir::toNativeSeparators(f.state.menuFolderPath(u"\\data\\images\\icons"_s))));
}

void TestFileChooser::picturePreviews_data()
{
    QTest::addColumn<ChooserUse>("use");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("in64Square");   // empty when the icon squares are hidden
    QTest::addColumn<QString>("resolution"); // empty when the image panel is hidden
    QTest::newRow("small png grows in every square")
        << ChooserUse::ItemIcon << u"star.png"_s << QSize(8, 8) << QSize(64, 64) << QString();
    // A 100x50 picture keeps its aspect ratio: 64x32 in the 64 square, while the 8x8 row is scaled
    // up to fill it.
    QTest::newRow("wide bmp as an icon")
        << ChooserUse::ItemIcon << u"wide.BMP"_s << QSize(100, 50) << QSize(64, 32) << QString();
    // As CfgImage the squares stay hidden; the image panel shows, and the size label reads the
    // picture's own pixel size.
    QTest::newRow("wide bmp as an image")
        << ChooserUse::CfgImage << u"wide.BMP"_s << QSize(100, 50) << QSize() << u"100x50"_s;
    // A .gpf file of plain bytes: both preview areas stay hidden, yet choosing it shows no prompt.
    QTest::newRow("phone picture is not previewed")
        << ChooserUse::ItemIcon << u"star.gpf"_s << QSize() << QSize() << QString();
}

void TestFileChooser::picturePreviews()
{
    QFETCH(ChooserUse, use);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QSize, in64Square);
    QFETCH(QString, resolution);
    ChooserFixture f;
    // Each use reads its own folder, icons for ItemIcon and data/images for CfgImage, so the file
    // is written where that use lists.
    const QString folder =
        use == ChooserUse::ItemIcon ? u"data/images/icons/"_s : u"data/images/"_s;
    f.workspace.makeFolder(u"Data/sMenu/"_s + folder);
    // An invalid QSize marks the .gpf row, which is written as raw bytes instead of a picture.
    if (size.isValid())
        f.picture(folder + file, size);
    else
        f.write(folder + file, "phone picture");
    QVERIFY(f.chooser.setUp(use));
    f.chooser.show();
    // Before any choice both preview areas are hidden.
    QVERIFY(!f.widget("IconSquares")->isVisible());
    QVERIFY(!f.widget("ImagePreview")->isVisible());

    f.choose(file);
    QVERIFY(f.button("OkButton")->isEnabled());
    QVERIFY(f.button("DeleteButton")->isEnabled());
    QCOMPARE(f.widget("IconSquares")->isVisible(), in64Square.isValid());
    if (in64Square.isValid()) {
        for (int side : {16, 32, 48, 64}) {
            const auto* square =
                f.chooser.findChild<QLabel*>(u"IconSquare"_s + QString::number(side));
            const QImage shown = square->pixmap().toImage();
            // Each square scales the 64-pixel size by side/64. For the 100x50 row that gives 64x32
            // in IconSquare64 and 64*16/64 by 32*16/64 = 16x8 in IconSquare16; the centre pixel
            // must still be red.
            QCOMPARE(shown.size(), in64Square * side / 64);
            QCOMPARE(shown.pixelColor(shown.rect().center()), QColor(Qt::red));
        }
    }
    QCOMPARE(f.widget("ImagePreview")->isVisible(), !resolution.isEmpty());
    QCOMPARE(f.widget("PictureSize")->isVisible(), !resolution.isEmpty());
    if (!resolution.isEmpty())
        QCOMPARE(f.chooser.findChild<QLabel*>(u"PictureSize"_s)->text(), resolution);
    // No prompt of any kind may appear, including for the .gpf row.
    QVERIFY(f.prompts.shown().isEmpty());
}

void TestFileChooser::undecodablePictureIsReportedAndTheChooserGoesOn_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::newRow("not a picture") << false;
    // Opening a pipe would wait for a writer for ever.
    QTest::newRow("a pipe") << true;
}

void TestFileChooser::undecodablePictureIsReportedAndTheChooserGoesOn()
{
    QFETCH(bool, pipe);
    ChooserFixture f;
    // The bad file is written first under the listed name. For the pipe row it is then replaced by
    // a FIFO at the same path, so the list entry reads broken.png either way.
    const QString broken = f.write(u"data/images/icons/broken.png"_s, "not a picture");
    if (pipe) {
        QVERIFY(QFile::remove(broken));
        // mkfifo returns 0 on success; mode 0600 gives only the owner read and write.
        QCOMPARE(::mkfifo(QFile::encodeName(broken).constData(), 0600), 0);
    }
    f.picture(u"data/images/icons/good.png"_s, QSize(8, 8));
    QVERIFY(f.chooser.setUp(ChooserUse::ItemIcon));
    f.chooser.show();

    // Choosing the bad file shows exactly one error naming its path and hides the squares. The
    // dialog stays open with Ok and Delete enabled, so the name can still be picked without a
    // preview.
    f.choose(u"broken.png"_s);
    const auto errors = f.prompts.shownOf(ScriptedPrompts::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.first().text.contains(QDir::toNativeSeparators(broken)));
    QVERIFY(!f.widget("IconSquares")->isVisible());
    QVERIFY(f.chooser.isVisible());
    QVERIFY(f.button("OkButton")->isEnabled());
    QVERIFY(f.button("DeleteButton")->isEnabled());

    // A good picture chosen afterwards previews again without a second error.
    f.choose(u"good.png"_s);
    QVERIFY(f.widget("IconSquares")->isVisible());
    QCOMPARE(f.prompts.count(ScriptedPrompts::Kind::Error), 1);
}

void TestFileChooser::deleteAsksFirst()
{
    ChooserFixture f;
    // star.png is expected ahead of zero.gpf in the list, which the check after the refused delete
    // relies on.
    const QString star = f.picture(u"data/images/icons/star.png"_s, QSize(8, 8));
    f.write(u"data/images/icons/zero.gpf"_s);
    QVERIFY(f.chooser.setUp(ChooserUse::ItemIcon));
    f.chooser.show();
    f.choose(u"star.png"_s);

    // The next question is answered no: the file, the list, the choice and its preview must all
    // stay.
    f.prompts.answerNext(false);
    QTest::mouseClick(f.button("DeleteButton"), Qt::LeftButton);
    const auto questions = f.prompts.shownOf(ScriptedPrompts::Kind::Question);
    QCOMPARE(questions.size(), 1);
    // The question carries a fixed title and a fixed text ending in the file's native-separator
    // path and a question mark.
    QCOMPARE(questions.first().title, u"TAVO - Редактор меню"_s);
    QCOMPARE(questions.first().text,
             u"Вы действительно хотите удалить файл "_s + QDir::toNativeSeparators(star) + u'?');
    QVERIFY(QFile::exists(star));
    QCOMPARE(f.files()->lines(), (QStringList{u"star.png"_s, u"zero.gpf"_s}));
    QVERIFY(f.button("OkButton")->isEnabled());
    QVERIFY(f.widget("IconSquares")->isVisible());

    // Answered yes, the file goes and the list is reread without it. With no choice left, Ok,
    // Delete and the preview turn off while the dialog stays open.
    f.prompts.answerNext(true);
    QTest::mouseClick(f.button("DeleteButton"), Qt::LeftButton);
    QVERIFY(!QFile::exists(star));
    QCOMPARE(f.files()->lines(), QStringList{u"zero.gpf"_s});
    QVERIFY(!f.button("OkButton")->isEnabled());
    QVERIFY(!f.button("DeleteButton")->isEnabled());
    QVERIFY(!f.widget("IconSquares")->isVisible());
    QVERIFY(f.chooser.isVisible());
}

void TestFileChooser::deleteRefreshesTheMenuListsAsTheUseSays_data()
{
    QTest::addColumn<QList<ChooserUse>>("uses"); // the last one deletes
    QTest::addColumn<bool>("refreshed");
    // Deleting with Submenu asks for a refresh and OpenMenu does not. The mixed rows show the
    // outcome also depends on the use set up before: ItemIcon after Submenu refreshes, ItemIcon
    // after OpenMenu does not, and CfgImage after Submenu does not.
    QTest::newRow("submenu") << QList{ChooserUse::Submenu} << true;
    QTest::newRow("open menu") << QList{ChooserUse::OpenMenu} << false;
    QTest::newRow("icon keeps the submenu's choice")
        << QList{ChooserUse::Submenu, ChooserUse::ItemIcon} << true;
    QTest::newRow("icon keeps the open menu's choice")
        << QList{ChooserUse::OpenMenu, ChooserUse::ItemIcon} << false;
    QTest::newRow("image value") << QList{ChooserUse::Submenu, ChooserUse::CfgImage} << false;
}

void TestFileChooser::deleteRefreshesTheMenuListsAsTheUseSays()
{
    QFETCH(QList<ChooserUse>, uses);
    QFETCH(bool, refreshed);
    ChooserFixture f;
    // One file in each folder, so every use lists exactly one row, row 0, and its list is empty
    // after that row is deleted.
    for (const char* file : {"mnu/a.mnu", "data/images/icons/a.gpf", "data/images/a.gpf"})
        f.write(QString::fromLatin1(file));
    // The spy is made before every setUp, so an emission during setup would be counted too.
    QSignalSpy refreshes(&f.chooser, &FileChooser::menuListsRefreshRequested);
    for (ChooserUse use : std::as_const(uses))
        QVERIFY(f.chooser.setUp(use));
    f.chooser.show();
    clickRow(f.files(), 0);
    f.prompts.answerNext(true);
    QTest::mouseClick(f.button("DeleteButton"), Qt::LeftButton);
    QVERIFY(f.files()->isEmpty());
    QCOMPARE(refreshes.count(), refreshed ? 1 : 0);
}

void TestFileChooser::failedDeleteIsReportedAndKeepsTheChoice()
{
    ChooserFixture f;
    const QString path = f.write(u"mnu/a.mnu"_s);
    QSignalSpy refreshes(&f.chooser, &FileChooser::menuListsRefreshRequested);
    QVERIFY(f.chooser.setUp(ChooserUse::Submenu));
    f.chooser.show();
    clickRow(f.files(), 0);
    // Something else puts a folder with contents where the file was: it cannot be removed.
    QFile::remove(path);
    // The row still reads a.mnu from the listing made before the file was swapped for a folder.
    f.write(u"mnu/a.mnu/inside.txt"_s);

    f.prompts.answerNext(true);
    QTest::mouseClick(f.button("DeleteButton"), Qt::LeftButton);
    const auto errors = f.prompts.shownOf(ScriptedPrompts::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.first().text.contains(QDir::toNativeSeparators(path)));
    // section(u'\n', 1) is everything after the first line, so the message must carry text past
    // the line holding the path.
    QVERIFY(errors.first().text.section(u'\n', 1).size() > 0); // the reason
    // The list, the choice and Ok stay as before, and no refresh is asked for.
    QCOMPARE(f.files()->lines(), QStringList{u"a.mnu"_s});
    QCOMPARE(f.chooser.chosenName(), u"a.mnu"_s);
    QVERIFY(f.button("OkButton")->isEnabled());
    QCOMPARE(refreshes.count(), 0);
}

QTEST_MAIN(TestFileChooser)
#include "tst_filechooser.moc"
