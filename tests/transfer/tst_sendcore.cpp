/*
 * Runs table-driven checks of three helpers, without any window. toolArguments builds the copy
 * tool's two arguments from a file name, a drive and a folder. pickedDestination splits a picked
 * phone path such as "4:\ZBin" into a drive entry and a folder. runProgram must report, in its
 * error text, the tool's name and why it could not start.
 */
#include "links/phonedrives.h"
#include "platform/runprogram.h"
#include "support/tempworkspace.h"
#include "transfer/sendcommandline.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSendCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parametersNameTheDestination_data();
    void parametersNameTheDestination();
    void pickedPhoneFolder_data();
    void pickedPhoneFolder();
    void toolsThatCannotStartAreReported_data();
    void toolsThatCannotStartAreReported();
};

void TestSendCore::parametersNameTheDestination_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("drive");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("arguments");
    // The second argument is a backslash, the drive, the folder and the file joined as they are:
    // "\" + "Data" + "\ZBin\smenu\Data\" + "menu.cfg".
    QTest::newRow("menu.cfg") << u"menu.cfg"_s << u"Data"_s << u"\\ZBin\\smenu\\Data\\"_s
                              << QStringList{u"menu.cfg"_s,
                                             u"\\Data\\ZBin\\smenu\\Data\\menu.cfg"_s};
    // Nothing is corrected: the tool gets what was typed.
    QTest::newRow("folder without backslashes")
        << u"menu.cfg"_s << u"Data"_s << u"ZBin\\smenu"_s
        << QStringList{u"menu.cfg"_s, u"\\DataZBin\\smenumenu.cfg"_s};
    QTest::newRow("name with a blank") << u"my menu.mnu"_s << u"MMCard"_s << u"\\"_s
                                       << QStringList{u"my menu.mnu"_s, u"\\MMCard\\my menu.mnu"_s};
    // The set-up tool without a menu file: the arguments keep their places.
    QTest::newRow("no file") << QString() << u"Data"_s << QString()
                             << QStringList{QString(), u"\\Data"_s};
}

void TestSendCore::parametersNameTheDestination()
{
    QFETCH(QString, file);
    QFETCH(QString, drive);
    QFETCH(QString, folder);
    QFETCH(QStringList, arguments);
    QCOMPARE(toolArguments(file, drive, folder), arguments);
}

void TestSendCore::pickedPhoneFolder_data()
{
    QTest::addColumn<QString>("phonePath");
    QTest::addColumn<QString>("drive");
    QTest::addColumn<QString>("folder");
    // The digit before the colon picks the drive: 4 gives MMCard, 0 Data and 1 Cache. The rest
    // becomes a folder with a backslash at each end, so "0:\" gives "\".
    QTest::newRow("memory card folder")
        << u"4:\\ZBin\\smenu\\mnu"_s << u"MMCard"_s << u"\\ZBin\\smenu\\mnu\\"_s;
    QTest::newRow("drive root") << u"0:\\"_s << u"Data"_s << u"\\"_s;
    QTest::newRow("cache") << u"1:\\Misc"_s << u"Cache"_s << u"\\Misc\\"_s;
    // Digit 3 names no drive, yet the folder is still shaped as "\x\".
    QTest::newRow("no such drive") << u"3:\\x"_s << QString() << u"\\x\\"_s;
}

void TestSendCore::pickedPhoneFolder()
{
    QFETCH(QString, phonePath);
    QFETCH(QString, drive);
    QFETCH(QString, folder);
    const PickedDestination picked = pickedDestination(phonePath);
    // drive is null when the digit names no drive, and sendName is read as Latin-1.
    QCOMPARE(picked.drive ? QString::fromLatin1(picked.drive->sendName) : QString(), drive);
    QCOMPARE(picked.folder, folder);
}

void TestSendCore::toolsThatCannotStartAreReported_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("reason");
    // In the missing row no file is written. In the not-executable row the reason is empty, which
    // any text contains, so only the tool's name is checked there.
    QTest::newRow("missing") << QByteArray() << false << u"не найден"_s;
    QTest::newRow("not executable") << QByteArray("#!/bin/sh\n") << false << QString();
    // This row is added only when no wine is found on PATH; the MZ bytes begin a Windows
    // executable.
    if (QStandardPaths::findExecutable(u"wine"_s).isEmpty())
        QTest::newRow("Windows program without wine")
            << QByteArray("MZ\x90\x00", 4) << true << u"wine"_s;
}

void TestSendCore::toolsThatCannotStartAreReported()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, executable);
    QFETCH(QString, reason);
    TempWorkspace folder;
    const QString tool = folder.path(u"obexcopy.exe"_s);
    if (!contents.isEmpty()) {
        folder.writeFile(u"obexcopy.exe"_s, contents);
        if (executable)
            QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeUser);
    }
    // The argument holds a blank; the returned error text must name the tool and contain the row's
    // reason.
    const QString error = runProgram(tool, {u"a b"_s}, folder.root());
    QVERIFY(error.contains(u"obexcopy.exe"_s));
    QVERIFY(error.contains(reason));
}

QTEST_GUILESS_MAIN(TestSendCore)
#include "tst_sendcore.moc"
