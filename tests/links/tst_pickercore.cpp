/*
 * Checks two helpers without any widgets: phonePathBelow, which turns a local path below a drive's
 * folder into a phone path, and splitLinesAt, which splits each line of a list at the first
 * separator. Both tests are table-driven, with one _data slot feeding rows to the test of the same
 * name.
 */
#include "links/phonepath.h"
#include "links/picklists.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestPickerCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void phonePathBelowTheDriveFolder_data();
    void phonePathBelowTheDriveFolder();
    void listLinesSplitAtTheFirstSeparator_data();
    void listLinesSplitAtTheFirstSeparator();
};

void TestPickerCore::phonePathBelowTheDriveFolder_data()
{
    // folder is the local folder standing for the drive, prefix the drive's phone name and local
    // the chosen path; phonePath is the expected result.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("phonePath");
    const QString mirror0 = u"/opt/Ed/Data/fs/0"_s;
    QTest::newRow("mirror root") << mirror0 << u"0:"_s << mirror0 << u"0:\\"_s;
    // Forward slashes below the folder become backslashes after the prefix.
    QTest::newRow("folder") << mirror0 << u"0:"_s << mirror0 + u"/ZBin/smenu"_s
                            << u"0:\\ZBin\\smenu"_s;
    QTest::newRow("file directly below the root")
        << u"/opt/Ed/Data/fs/1"_s << u"1:"_s << u"/opt/Ed/Data/fs/1/boot.ini"_s
        << u"1:\\boot.ini"_s;
    // Digits in the path, inside the mirror or on the way to it, must not be taken for the drive;
    // only the part below folder counts.
    QTest::newRow("folder named like the drive inside the mirror")
        << mirror0 << u"0:"_s << mirror0 + u"/a/0/b"_s << u"0:\\a\\0\\b"_s;
    QTest::newRow("folder named like the drive on the way to the mirror")
        << u"/home/u/1/tavu/Data/fs/1"_s << u"1:"_s << u"/home/u/1/tavu/Data/fs/1/Misc"_s
        << u"1:\\Misc"_s;
    QTest::newRow("drive digit folder on the way, another drive")
        << u"/home/u/0/tavu/Data/fs/4"_s << u"4:"_s << u"/home/u/0/tavu/Data/fs/4/0/x"_s
        << u"4:\\0\\x"_s;
    QTest::newRow("removable drive root")
        << u"/media/u/CARD"_s << u"4:"_s << u"/media/u/CARD"_s << u"4:\\"_s;
    // A trailing slash on folder still gives "4:\DCIM\a.jpg" with no doubled separator.
    QTest::newRow("removable drive file")
        << u"/media/u/CARD/"_s << u"4:"_s << u"/media/u/CARD/DCIM/a.jpg"_s << u"4:\\DCIM\\a.jpg"_s;
    QTest::newRow("Windows drive root")
        << u"E:/"_s << u"4:"_s << u"E:/DCIM/a.jpg"_s << u"4:\\DCIM\\a.jpg"_s;
    // "/opt/Ed/Data/fs/01/x" begins with the text of mirror0 but lies outside it; the expected
    // result is the drive root.
    QTest::newRow("a folder that only begins like the root")
        << mirror0 << u"0:"_s << u"/opt/Ed/Data/fs/01/x"_s << u"0:\\"_s;
}

void TestPickerCore::phonePathBelowTheDriveFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, prefix);
    QFETCH(QString, local);
    QFETCH(QString, phonePath);
    QCOMPARE(phonePathBelow(folder, prefix, local), phonePath);
}

void TestPickerCore::listLinesSplitAtTheFirstSeparator_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("tail");
    // Each row gives a line, the separator, and the expected head and tail.
    QTest::newRow("entry point") << u"Open radio=A0A1B2C3"_s << QChar(u'=') << u"Open radio"_s
                                 << u"A0A1B2C3"_s;
    // Only the first separator splits, so "X=1=2" gives "X" and "1=2".
    QTest::newRow("later equals signs") << u"X=1=2"_s << QChar(u'=') << u"X"_s << u"1=2"_s;
    // Without the separator the whole line is the head and the tail is empty.
    QTest::newRow("no equals sign") << u"Radio"_s << QChar(u'=') << u"Radio"_s << QString();
    QTest::newRow("empty line") << QString() << QChar(u'=') << QString() << QString();
    QTest::newRow("shortcut") << u"ScreenShot=Take a picture of the screen"_s << QChar(u'=')
                              << u"ScreenShot"_s << u"Take a picture of the screen"_s;
    QTest::newRow("entry name, one blank")
        << u"A0A1B2C3 SomeFunction"_s << QChar(u' ') << u"A0A1B2C3"_s << u"SomeFunction"_s;
    QTest::newRow("entry name, several blanks")
        << u"A0 Open The Radio"_s << QChar(u' ') << u"A0"_s << u"Open The Radio"_s;
    QTest::newRow("entry name, no blank")
        << u"A0A1B2C3"_s << QChar(u' ') << u"A0A1B2C3"_s << QString();
}

void TestPickerCore::listLinesSplitAtTheFirstSeparator()
{
    QFETCH(QString, line);
    QFETCH(QChar, separator);
    QFETCH(QString, head);
    QFETCH(QString, tail);
    // Each line in a list of several keeps its place.
    const SplitLines split = splitLinesAt({u"first=1 2"_s, line, u"last=3 4"_s}, separator);
    // heads and tails are each expected to have one entry per input line, even where a tail is
    // empty. The neighbouring lines contain both '=' and a blank, so a mix-up of rows would show.
    QCOMPARE(split.heads.size(), 3);
    QCOMPARE(split.tails.size(), 3);
    QCOMPARE(split.heads.at(1), head);
    QCOMPARE(split.tails.at(1), tail);
}

// No application object is created, since these tests need no widgets or events.
QTEST_APPLESS_MAIN(TestPickerCore)
#include "tst_pickercore.moc"
