/*
 * Tests the icon field of the item panel: each way of opening the icon chooser, what a chosen file
 * writes and previews, cancelling, preview of icons on loaded lines, and Enter moving on to the
 * type. IconFixture puts a red 8x8 PNG and a star.gpf holding plain text in the icons folder
 * before start. pickNext queues a handler for the next dialog that records the dialog's title and
 * double-clicks the named file. It must therefore be called before the action that opens the
 * chooser.
 */
#include "app/mainwindow.h"
#include "common/linelist.h"
#include "preview/testpictures.h"
#include "support/editorfixture.h"
#include "support/listclicks.h"
#include "support/popups.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The editor with an icon folder holding a picture and a phone picture.
struct IconFixture : EditorFixture
{
    IconFixture()
    {
        // Written through workspace under Data/sMenu while the gpf goes through
        // writeMenuFolderFile, yet both land in the same icons folder, since menu folder files
        // live under Data/sMenu.
        writePicture(workspace, u"Data/sMenu/data/images/icons/star.png"_s, QSize(8, 8), Qt::red);
        // These bytes are not an image, so the file can be chosen but gives no preview.
        writeMenuFolderFile(u"data/images/icons/star.gpf"_s, "phone picture");
        start();
    }

    QLineEdit* field(const char* name) const { return find<QLineEdit>(name); }
    QLabel* preview() const { return find<QLabel>("IconPreview"); }

    // The next chooser picks this file and confirms; its title is kept.
    void pickNext(const QString& file)
    {
        prompts.runNextDialog([this, file](QDialog& chooser) {
            chooserTitle = chooser.windowTitle();
            // The row is found by matching the whole line text in FileList, so the file must be
            // listed by its bare name.
            auto* files = chooser.findChild<LineList*>(u"FileList"_s);
            doubleClickRow(files, int(files->lines().indexOf(file)));
        });
    }
    QString chooserTitle;
};

} // namespace

class TestIconField : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void iconPickerFromEveryWayIn_data();
    void iconPickerFromEveryWayIn();
    void chosenIconAndItsPreview_data();
    void chosenIconAndItsPreview();
    void cancelledPickerKeepsTheIcon();
    void loadedIconsShowOnlyFromTheMenuFolder_data();
    void loadedIconsShowOnlyFromTheMenuFolder();
    void enterMovesToTheType_data();
    void enterMovesToTheType();
};

void TestIconField::iconPickerFromEveryWayIn_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("double click") << u"double click"_s;
    QTest::newRow("caption") << u"caption"_s;
    QTest::newRow("browse button") << u"browse"_s;
    QTest::newRow("context menu") << u"context menu"_s;
    QTest::newRow("F8") << u"F8"_s;
}

// Every way must open the same chooser, checked by its title, and write the path relative to the
// images folder with a backslash: icons\star.png.
void TestIconField::iconPickerFromEveryWayIn()
{
    QFETCH(QString, way);
    IconFixture editor;
    QLineEdit* icon = editor.field("IconField");
    icon->setFocus();
    editor.pickNext(u"star.png"_s);
    if (way == u"double click"_s) {
        QTest::mouseDClick(icon, Qt::LeftButton);
    } else if (way == u"caption"_s) {
        clickCaptionOf(icon);
    } else if (way == u"browse"_s) {
        QTest::mouseClick(editor.find<QToolButton>("IconBrowseButton"), Qt::LeftButton);
    } else if (way == u"context menu"_s) {
        // The browse entry is the last action of IconFieldMenu. Its caption is checked before it
        // is triggered, and closePopups clears the menu afterwards.
        rightClick(icon);
        QMenu* menu = shownPopup();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), u"IconFieldMenu"_s);
        QCOMPARE(menu->actions().last()->text(), u"&6 Обзор..."_s);
        menu->actions().last()->trigger();
        closePopups();
    } else if (way == u"F8"_s) {
        QTest::keyClick(icon, Qt::Key_F8);
    }

    QCOMPARE(editor.chooserTitle, u"Выбор иконки"_s);
    QCOMPARE(icon->text(), u"icons\\star.png"_s);
}

void TestIconField::chosenIconAndItsPreview_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("previewed");
    QTest::addColumn<bool>("typeMenu");
    // typeMenu is true only where TypeField is empty. Choosing an icon then pops up TypeMenu; with
    // a type set, only the focus moves.
    QTest::newRow("picture, no type") << u"star.png"_s << QString() << true << true;
    QTest::newRow("phone picture, no type") << u"star.gpf"_s << QString() << false << true;
    QTest::newRow("picture, a type") << u"star.png"_s << u"FILE"_s << true << false;
}

void TestIconField::chosenIconAndItsPreview()
{
    QFETCH(QString, file);
    QFETCH(QString, type);
    QFETCH(bool, previewed);
    QFETCH(bool, typeMenu);
    IconFixture editor;
    editor.field("TypeField")->setText(type);
    editor.pickNext(file);
    QTest::keyClick(editor.field("IconField"), Qt::Key_F8);

    QCOMPARE(editor.field("IconField")->text(), u"icons\\"_s + file);
    QCOMPARE(editor.preview()->isVisible(), previewed);
    if (previewed)
        QCOMPARE(editor.preview()->pixmap().toImage().pixelColor(8, 8), QColor(Qt::red));
    QVERIFY(editor.field("TypeField")->hasFocus());
    QCOMPARE(shownPopup() == editor.find<QMenu>("TypeMenu"), typeMenu);
    closePopups();
}

// Icon paths are read relative to data/images in the menu folder: icons\star.png is
// data/images/icons/star.png. Worked: ..\..\..\outside.png climbs from Data/sMenu/data/images to
// Data/outside.png. The test writes that file as a real blue picture, yet it must not be
// previewed.
void TestIconField::loadedIconsShowOnlyFromTheMenuFolder_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("previewed");
    QTest::newRow("in the icon folder") << u"icons\\star.png"_s << true;
    QTest::newRow("out of the menu folder") << u"..\\..\\..\\outside.png"_s << false;
    QTest::newRow("firmware number") << u"#3AF"_s << false;
}

void TestIconField::loadedIconsShowOnlyFromTheMenuFolder()
{
    QFETCH(QString, icon);
    QFETCH(bool, previewed);
    IconFixture editor;
    writePicture(editor.workspace, u"Data/outside.png"_s, QSize(8, 8), Qt::blue);
    auto* items = editor.find<LineList>("ItemList");
    // setLines fills the list directly, and the double click loads the line into the fields.
    items->setLines({u"Item|"_s + icon + u"|FILE|0:\\a"_s});
    doubleClickRow(items, 0);
    QCOMPARE(editor.field("IconField")->text(), icon);
    QCOMPARE(editor.preview()->isVisible(), previewed);
}

// No pick is scripted. The test expects one dialog counted, the number kept, the focus still in
// the field and no type menu.
void TestIconField::cancelledPickerKeepsTheIcon()
{
    IconFixture editor;
    QLineEdit* icon = editor.field("IconField");
    icon->setText(u"#3AF"_s);
    icon->setFocus();
    QTest::keyClick(icon, Qt::Key_F8);
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Dialog), 1);
    QCOMPARE(icon->text(), u"#3AF"_s);
    QVERIFY(icon->hasFocus());
    QVERIFY(!shownPopup());
}

void TestIconField::enterMovesToTheType_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("no type: the type menu pops up") << QString();
    QTest::newRow("a type: only the focus moves") << u"CALL"_s;
}

// Closing the type menu must leave TypeField's text as it was, so popping it up picks nothing by
// itself.
void TestIconField::enterMovesToTheType()
{
    QFETCH(QString, type);
    IconFixture editor;
    editor.field("TypeField")->setText(type);
    editor.field("IconField")->setFocus();
    QTest::keyClick(editor.field("IconField"), Qt::Key_Return);
    QVERIFY(editor.field("TypeField")->hasFocus());
    QCOMPARE(shownPopup() == editor.find<QMenu>("TypeMenu"), type.isEmpty());
    closePopups();
    QCOMPARE(editor.field("TypeField")->text(), type);
}

QTEST_MAIN(TestIconField)
#include "tst_iconfield.moc"
