/*
 * Checks that the editor's settings record survives a save and a restart, and how start-up falls
 * back when the saved file or its parts are bad. One fixture saves through the window's own
 * controls, and its raw bytes are handed to a second fixture. Other cases write a record built
 * with encodeSettings into Data/settings.stg before start() and then inspect widgets, the
 * fixture's state and the prompts shown. The byte offsets checked here follow the 532-byte layout:
 * language at 0, size index at 11, four flags at 12 to 15, colour at 16, menu folder at 20 and
 * wallpaper path at 276.
 */
#include "app/settingsrecord.h"
#include "common/linelist.h"
#include "common/roundedpanel.h"
#include "common/textfile.h"
#include "preview/previewcommands.h"
#include "preview/testpictures.h"
#include "support/editorfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

void clickCheckBox(QCheckBox* box)
{
    // Clicks 8 pixels from the left edge at half height, where the indicator sits, so the toggle
    // does not depend on how wide the label is.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

void chooseLanguage(EditorFixture& editor, const QString& name)
{
    auto* box = editor.find<QComboBox>("LanguageBox");
    box->setFocus();
    // End picks the last entry and Home the first, so this works only while English is the last
    // language and every other name means the first entry.
    QTest::keyClick(box, name == u"English"_s ? Qt::Key_End : Qt::Key_Home);
}

// A menu folder the preview can draw: menu.cfg and a main menu of one item.
QString writeDrawableMenuFolder(TempWorkspace& workspace, const QString& relative)
{
    // One cfg line and one main-menu item are all the preview needs to draw something.
    workspace.writeFile(relative + u"/data/menu.cfg"_s, joinTextLines({u"X0 :0"_s}));
    workspace.writeFile(relative + u"/mnu/main.mnu"_s, joinTextLines({u"Calls|||"_s}));
    // Returns the absolute folder path, which the tests compare with the restored menu folder.
    return workspace.path(relative);
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingsSurviveARestart();
    void missingSavedFolderFallsBackToTheDefault();
    void shortFileIsDeletedAndDefaultsKept();
    void savedFolderLoadsItsMenuCfg_data();
    void savedFolderLoadsItsMenuCfg();
    void savedLanguage_data();
    void savedLanguage();
    void writeFailureIsReported();
    void restoredOptionsDrawOnce();
};

void TestSettings::settingsSurviveARestart()
{
    EditorFixture first;
    first.installDictionary();
    // A folder whose name Windows-1251 cannot hold.
    const QString folder = writeDrawableMenuFolder(first.workspace, u"menü 日本"_s);
    const QString wallpaper =
        writePicture(first.workspace, u"walls/моя.png"_s, {24, 32}, Qt::darkGreen);
    first.start();
    first.prompts.chooseNextFolder(folder);
    first.find<QToolButton>("BrowseMenuFolderButton")->click();
    auto* sizeBox = first.find<QComboBox>("SizeBox");
    sizeBox->setFocus();
    // Up moves from the default size index 2 to index 1, which the restarted editor shows as
    // 132x176.
    QTest::keyClick(sizeBox, Qt::Key_Up);
    // These three clicks turn numbering on and outline and the start button off, which bytes 13 to
    // 15 record as 01 00 00.
    clickCheckBox(first.find<QCheckBox>("NumberingBox"));
    clickCheckBox(first.find<QCheckBox>("OutlineBox"));
    clickCheckBox(first.find<QCheckBox>("StartButtonBox"));
    first.prompts.chooseNextColour(Qt::red);
    first.find<QPushButton>("ChangeBackgroundButton")->click();
    first.prompts.chooseNextFile(wallpaper);
    first.find<QPushButton>("ChangeWallpaperButton")->click();
    chooseLanguage(first, u"English"_s);
    // Clearing here leaves only the prompts raised by the save for the checks below.
    first.prompts.clear();
    first.find<QPushButton>("SaveSettingsButton")->click();

    const auto informed = first.prompts.shownOf(ScriptedPrompts::Kind::Information);
    QCOMPARE(informed.size(), 1);
    QCOMPARE(informed.first().title, u"TAVU - menu file editor"_s);
    QCOMPARE(informed.first().text, u"Settings saved"_s);
    const QByteArray bytes = first.workspace.readFile(u"Data/settings.stg"_s);
    // The file is always the whole record of 532 bytes, whatever the lengths of its texts.
    QCOMPARE(bytes.size(), 532);
    // The language is a length byte, 7 here, followed by the text.
    QCOMPARE(bytes.first(8), QByteArray("\x07"
                                        "English"));
    // Byte 11 is the size index 1, and bytes 12 to 15 are wallpaper on, numbering on, start button
    // off and outline off.
    QCOMPARE(bytes.sliced(11, 5), QByteArray("\x01\x01\x01\x00\x00", 5));
    // The colour was chosen before the wallpaper, which the wallpaper flag tells.
    QCOMPARE(bytes.sliced(16, 4), QByteArray("\xff\x00\x00\x00", 4));

    // A fresh fixture sees only the saved bytes, so everything checked below was restored from the
    // file.
    EditorFixture second;
    second.installDictionary();
    // The same dictionary is installed so that the saved English can be chosen again.
    second.workspace.writeFile(u"Data/settings.stg"_s, bytes);
    second.start();
    QCOMPARE(second.state.menuFolder(), folder);
    QCOMPARE(second.find<QLineEdit>("MenuFolderField")->text(), folder);
    QCOMPARE(second.find<LineList>("CfgLines")->lines(), QStringList{u"X0 :0"_s});
    QCOMPARE(second.find<QComboBox>("SizeBox")->currentText(), u"132x176"_s);
    // Size 132x176 puts the phone screen at (62, 83) in the preview.
    QCOMPARE(second.find<QWidget>("PhoneScreen")->geometry(), QRect(62, 83, 132, 176));
    QVERIFY(second.find<QCheckBox>("NumberingBox")->isChecked());
    QVERIFY(!second.find<QCheckBox>("OutlineBox")->isChecked());
    QVERIFY(!second.find<QCheckBox>("StartButtonBox")->isChecked());
    QCOMPARE(second.find<RoundedPanel>("BackgroundSwatch")->fillColour(), QColor(Qt::red));
    QCOMPARE(second.find<QLabel>("WallpaperPath")->text(), wallpaper);
    QCOMPARE(second.find<QComboBox>("LanguageBox")->currentText(), u"English"_s);
    QCOMPARE(second.find<QPushButton>("SaveSettingsButton")->text(), u"Save settings"_s);
    // The wallpaper flag chooses the wallpaper radio button over the background colour.
    QCOMPARE(second.find<QRadioButton>("WallpaperChoice")->isChecked(), true);
    // The top-left pixel is the wallpaper's dark green, so the restored wallpaper is what gets
    // drawn.
    QCOMPARE(second.find<PreviewCommands>("PreviewCommands")->image().pixelColor(0, 0),
             QColor(Qt::darkGreen));
    // A good record restores without any prompt.
    QVERIFY(second.prompts.shown().isEmpty());
}

void TestSettings::missingSavedFolderFallsBackToTheDefault()
{
    EditorFixture editor;
    SettingsRecord saved;
    saved.sizeIndex = 0;
    saved.digits = true;
    // windowsColour(0, 0, 255) is pure blue, which the swatch must show once it is read back.
    saved.background = windowsColour(0, 0, 255);
    // The folder is made and then removed, so the record holds a real path that no longer exists.
    saved.menuFolder = editor.workspace.makeFolder(u"deleted"_s);
    QDir(saved.menuFolder).removeRecursively();
    editor.workspace.writeFile(u"Data/settings.stg"_s, encodeSettings(saved));
    editor.start();

    // With the saved folder gone, the default Data/sMenu takes its place, and its menu.cfg path
    // with it.
    const QString defaultFolder = editor.workspace.path(u"Data/sMenu"_s);
    QCOMPARE(editor.state.menuFolder(), defaultFolder);
    QCOMPARE(editor.find<QLineEdit>("MenuFolderField")->text(), defaultFolder);
    QCOMPARE(editor.state.cfgPath(), defaultFolder + u"/data/menu.cfg"_s);
    QCOMPARE(editor.find<QComboBox>("SizeBox")->currentIndex(), 0);
    // Size index 0 gives a 130x130 screen at (63, 106).
    QCOMPARE(editor.find<QWidget>("PhoneScreen")->geometry(), QRect(63, 106, 130, 130));
    // Only the folder falls back; the other saved options are still applied.
    QVERIFY(editor.find<QCheckBox>("NumberingBox")->isChecked());
    QCOMPARE(editor.find<RoundedPanel>("BackgroundSwatch")->fillColour(), QColor(Qt::blue));
}

void TestSettings::shortFileIsDeletedAndDefaultsKept()
{
    EditorFixture editor;
    QByteArray bytes = encodeSettings({});
    // Byte 13 is the numbering flag, so a checked box below would prove that the cut file had been
    // read.
    bytes[13] = 1; // numbering, were the file read
    // Writing only 100 of the 532 bytes makes the file too short to be a record.
    editor.workspace.writeFile(u"Data/settings.stg"_s, bytes.first(100));
    editor.start();

    // A short file is deleted at start-up, and all defaults stay in place, size index 2 among
    // them.
    QVERIFY(!editor.workspace.exists(u"Data/settings.stg"_s));
    QVERIFY(!editor.find<QCheckBox>("NumberingBox")->isChecked());
    QCOMPARE(editor.find<QComboBox>("SizeBox")->currentIndex(), 2);
    QCOMPARE(editor.state.menuFolder(), editor.workspace.path(u"Data/sMenu"_s));
    // The short file is dropped without telling the user.
    QVERIFY(editor.prompts.shown().isEmpty());
}

void TestSettings::savedFolderLoadsItsMenuCfg_data()
{
    QTest::addColumn<bool>("withMenuCfg");
    QTest::newRow("with menu.cfg") << true;
    QTest::newRow("without menu.cfg") << false;
}

void TestSettings::savedFolderLoadsItsMenuCfg()
{
    QFETCH(bool, withMenuCfg);
    EditorFixture editor;
    // The default folder has a drawable menu too: only the saved one may be shown.
    writeDrawableMenuFolder(editor.workspace, u"Data/sMenu"_s);
    SettingsRecord saved;
    // The saved folder is a second drawable folder, so what is shown tells which folder was
    // loaded.
    saved.menuFolder = writeDrawableMenuFolder(editor.workspace, u"phone"_s);
    if (!withMenuCfg)
        QFile::remove(saved.menuFolder + u"/data/menu.cfg"_s);
    editor.workspace.writeFile(u"Data/settings.stg"_s, encodeSettings(saved));
    editor.start();

    const QString cfgPath = saved.menuFolder + u"/data/menu.cfg"_s;
    // The cfg path follows the saved folder even when its menu.cfg has been removed.
    QCOMPARE(editor.state.cfgPath(), cfgPath);
    // A missing menu.cfg shows 30 lines instead of the one line written.
    QCOMPARE(editor.find<LineList>("CfgLines")->count(), withMenuCfg ? 1 : 30);
    QCOMPARE(editor.find<QLabel>("CfgFileName")->text(),
             (withMenuCfg ? QString() : u"Не найден "_s) + cfgPath);
    // The phone screen is shown only when the saved folder's menu.cfg was read.
    QCOMPARE(editor.find<QWidget>("PhoneScreen")->isVisible(), withMenuCfg);
}

void TestSettings::savedLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("dictionary");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("quitCaption");
    QTest::newRow("English") << u"English"_s << true << u"English"_s << u"Quit (F10)"_s;
    // The saved name must match exactly; "english" matches nothing and the box stays on Русский.
    QTest::newRow("letter case counts") << u"english"_s << true << u"Русский"_s << u"Выход (F10)"_s;
    // Without a dictionary, the box shows the saved English but is disabled, and captions stay
    // Russian.
    QTest::newRow("no dictionary") << u"English"_s << false << u"English"_s << u"Выход (F10)"_s;
}

void TestSettings::savedLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, dictionary);
    QFETCH(QString, shown);
    QFETCH(QString, quitCaption);
    EditorFixture editor;
    if (dictionary)
        editor.installDictionary();
    SettingsRecord saved;
    saved.language = language;
    editor.workspace.writeFile(u"Data/settings.stg"_s, encodeSettings(saved));
    editor.start();

    auto* box = editor.find<QComboBox>("LanguageBox");
    QCOMPARE(box->currentText(), shown);
    QCOMPARE(box->isEnabled(), dictionary);
    QCOMPARE(editor.find<QPushButton>("QuitButton")->text(), quitCaption);
}

void TestSettings::writeFailureIsReported()
{
    EditorFixture editor;
    // A folder standing at the file's path makes the save fail.
    const QString path = editor.workspace.makeFolder(u"Data/settings.stg"_s);
    editor.start();
    editor.find<QPushButton>("SaveSettingsButton")->click();

    // A failed save raises one error naming the path in native separators, and no information
    // prompt.
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Information), 0);
    const auto errors = editor.prompts.shownOf(ScriptedPrompts::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.first().text.contains(QDir::toNativeSeparators(path)));
}

// Restored options that change check boxes and radio buttons ask for redraws, yet the preview is
// drawn once, when the window shows, with all of them: the bad colour digit is reported once.
void TestSettings::restoredOptionsDrawOnce()
{
    EditorFixture editor;
    writeDrawableMenuFolder(editor.workspace, u"Data/sMenu"_s);
    // The G in the colour value is the bad digit that the single message below reports.
    editor.writeMenuFolderFile(u"data/menu.cfg"_s, joinTextLines({u"ItemColor :00G00000"_s}));
    // The wallpaper exists, but the record's wallpaper flag is false, so the background colour is
    // drawn.
    writePicture(editor.workspace, u"Data/wallpaper.png"_s, {24, 32}, Qt::darkGreen);
    SettingsRecord saved;
    saved.menuFolder = editor.workspace.path(u"Data/sMenu"_s);
    saved.digits = true;
    saved.outline = false;
    saved.startButton = false;
    editor.workspace.writeFile(u"Data/settings.stg"_s, encodeSettings(saved));
    editor.start();

    // Each restored option asks for a redraw, yet the bad digit is reported only once.
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Message), 1);
    QVERIFY(editor.find<QRadioButton>("BackgroundChoice")->isChecked());
    const PreviewCommands* preview = editor.find<PreviewCommands>("PreviewCommands");
    // The pixel is the record's default background colour, yellow, not the wallpaper's green.
    QCOMPARE(preview->image().pixelColor(0, 0), QColor(Qt::yellow));
    // Finds the first label element of the drawn scene.
    const auto label = std::ranges::find(preview->scene().elements, PreviewElement::Kind::Label,
                                         &PreviewElement::kind);
    QVERIFY(label != preview->scene().elements.end());
    // The "1." prefix shows that restored numbering was applied in the single draw.
    QCOMPARE(label->text, u"1.Calls"_s);
    // Outline was restored as off before that draw.
    QVERIFY(!label->outline);
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
