/*
 * Runs the tavu-render executable as a child process against a menu folder that is built fresh in
 * a temporary workspace for each test, then checks its exit code, its error text and the PNG it
 * writes. init lays down a minimal sMenu tree with one menu item and a start button picture.
 * Individual tests overwrite or delete parts of that tree before calling run. run forwards the
 * arguments to runToEnd under a Russian locale and, on Unix, can cap the child's data segment.
 * Each data-driven slot reads the columns that its _data table fills.
 */
#include "common/textfile.h"
#include "support/programrun.h"
#include "support/tempworkspace.h"
#include "testpictures.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define TAVU_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVU_ADDRESS_SANITIZER
#endif
#endif

using namespace Qt::StringLiterals;

namespace {

// The start button picture is filled with this colour, so one pixel near the bottom-left corner
// shows whether the button was drawn.
const QColor startBlue(0, 0, 200);

} // namespace

// The command-line renderer, run as a user runs it.
class TestTavuRender : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void rendersThePreview_data();
    void rendersThePreview();
    void failures_data();
    void failures();
    void help();
    void memoryStaysBounded_data();
    void memoryStaysBounded();

private:
    // Runs tavu-render; a data limit in bytes, when given, bounds the memory it may take.
    ProgramRun run(const QStringList& arguments, qint64 dataLimit = 0);
    // Every run writes its image here, and failures checks that nothing exists at this path
    // afterwards.
    QString output() const { return m_workspace->path(u"out.png"_s); }

    // Replaced in init, so each test and each data row starts from a new workspace.
    std::unique_ptr<TempWorkspace> m_workspace;
};

ProgramRun TestTavuRender::run(const QStringList& arguments, qint64 dataLimit)
{
    // The messages are checked in the program's own Russian.
    return runToEnd(QStringLiteral(TAVU_RENDER), arguments, QString(),
                    inLocale(QProcessEnvironment::systemEnvironment(), u"ru_RU.UTF-8"_s),
                    [dataLimit](QProcess& process) {
#ifdef Q_OS_UNIX
                        // A limit of zero or less leaves the child unrestricted.
                        if (dataLimit <= 0)
                            return;
                        // The modifier runs in the child between fork and exec, so the limit binds
                        // tavu-render and not the test process. The soft and hard limits are set
                        // to the same value.
                        process.setChildProcessModifier([dataLimit] {
                            const rlimit limit{rlim_t(dataLimit), rlim_t(dataLimit)};
                            setrlimit(RLIMIT_DATA, &limit);
                        });
#endif
                    });
}

void TestTavuRender::init()
{
    m_workspace = std::make_unique<TempWorkspace>();
    // A single pipe-separated item that points at calls.png.
    m_workspace->writeFile(u"sMenu/mnu/main.mnu"_s, joinTextLines({u"Calls|calls.png|CALL|1"_s}));
    m_workspace->writeFile(u"sMenu/data/menu.cfg"_s,
                           joinTextLines({u"StartButtonImg :start.png"_s, u"X0 :0"_s}));
    // The start button picture is 234 x 20 and filled with startBlue, which rendersThePreview
    // samples.
    writePicture(*m_workspace, u"sMenu/data/images/start.png"_s, {234, 20}, startBlue);
    writePicture(*m_workspace, u"sMenu/data/images/calls.png"_s, {16, 16}, Qt::red);
}

void TestTavuRender::rendersThePreview_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("corner");
    QTest::addColumn<bool>("startButton");

    // With no options the expected output is 240 x 320, with a yellow top-right pixel and the
    // start button drawn.
    QTest::newRow("start values") << QStringList() << QSize(240, 320) << QColor(Qt::yellow) << true;
    QTest::newRow("size, colour, no start button")
        << QStringList{u"--size"_s, u"132x176"_s, u"--background"_s, u"00ff00"_s,
                       u"--no-start-button"_s}
        << QSize(132, 176) << QColor(Qt::green) << false;
    QTest::newRow("fixed wallpaper of the program folder")
        << QStringList{u"--size"_s, u"130x130"_s, u"--program-dir"_s, u"program"_s}
        << QSize(130, 130) << QColor(Qt::magenta) << true;
    // A zoom of 2 doubles the 240 x 320 default to 480 x 640.
    QTest::newRow("zoom: each phone pixel a square of 2 x 2")
        << QStringList{u"--zoom"_s, u"2"_s} << QSize(480, 640) << QColor(Qt::yellow) << true;
    QTest::newRow("chosen wallpaper")
        << QStringList{u"--wallpaper"_s, u"program/Data/wallpaper.bmp"_s} << QSize(240, 320)
        << QColor(Qt::magenta) << true;
}

void TestTavuRender::rendersThePreview()
{
    QFETCH(QStringList, options);
    QFETCH(QSize, size);
    QFETCH(QColor, corner);
    QFETCH(bool, startButton);

    // Written for every row, but only rows that name the program folder or this wallpaper pick it
    // up, and they then find magenta in the corner.
    writePicture(*m_workspace, u"program/Data/wallpaper.bmp"_s, {10, 10}, Qt::magenta);
    // The relative paths sMenu, out.png and program resolve against the workspace only once it is
    // the current directory.
    QDir::setCurrent(m_workspace->root());
    const ProgramRun result = run(options + QStringList{u"sMenu"_s, u"out.png"_s});
    QCOMPARE(result.exitCode, 0);
    const QImage image(output());
    QCOMPARE(image.size(), size);
    QCOMPARE(image.pixelColor(size.width() - 1, 0), corner);
    // Samples the bottom strip, for example (10, 315) on a 240 x 320 image, where a drawn start
    // button shows startBlue.
    QCOMPARE(image.pixelColor(10, size.height() - 5) == startBlue, startButton);
}

void TestTavuRender::failures_data()
{
    QTest::addColumn<QStringList>("cfg"); // empty: menu.cfg is left as written
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");

    // Rows with bad menu content expect exit code 1, and rows with bad command-line options expect
    // 2.
    QTest::newRow("value that is no integer") << QStringList{u"Y0 :ten"_s} << QStringList() << 1
                                              << u"\"ten\" не является целым числом\n"_s;
    QTest::newRow("picture that cannot be read")
        << QStringList{u"MainBGimg :calls.GPF"_s} << QStringList() << 1
        << u"неизвестное расширение файла (.GPF)"_s;
    QTest::newRow("missing menu.cfg")
        << QStringList{u"-"_s} << QStringList() << 1 << u"Не найден "_s;
    QTest::newRow("wrong size") << QStringList() << QStringList{u"--size"_s, u"100x100"_s} << 2
                                << u"Размер экрана \"100x100\""_s;
    QTest::newRow("wrong colour") << QStringList() << QStringList{u"--background"_s, u"red"_s} << 2
                                  << u"Цвет фона \"red\""_s;
    QTest::newRow("zoom 0") << QStringList() << QStringList{u"--zoom"_s, u"0"_s} << 2
                            << u"Увеличение \"0\""_s;
    QTest::newRow("zoom 9") << QStringList() << QStringList{u"--zoom"_s, u"9"_s} << 2
                            << u"Увеличение \"9\""_s;
    QTest::newRow("a size and all sizes")
        << QStringList() << QStringList{u"--size"_s, u"130x130"_s, u"--all-sizes"_s} << 2
        << u"--size и --all-sizes"_s;
    QTest::newRow("cursor past 255")
        << QStringList() << QStringList{u"--cursor"_s, u"256"_s} << 2 << u"Курсор \"256\""_s;
}

void TestTavuRender::failures()
{
    QFETCH(QStringList, cfg);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, error);

    // Only the unreadable-picture row refers to this file; the other rows ignore it.
    m_workspace->writeFile(u"sMenu/data/images/calls.GPF"_s, "GPF");
    // The value "-" deletes menu.cfg, a non-empty list replaces it, and an empty list keeps the
    // copy from init.
    if (cfg == QStringList{u"-"_s})
        QFile::remove(m_workspace->path(u"sMenu/data/menu.cfg"_s));
    else if (!cfg.isEmpty())
        m_workspace->writeFile(u"sMenu/data/menu.cfg"_s, joinTextLines(cfg));
    const ProgramRun result = run(options + QStringList{m_workspace->path(u"sMenu"_s), output()});
    QCOMPARE(result.exitCode, exitCode);
    // contains means only a fragment of the message has to match, and the whole error text is
    // printed on failure.
    QVERIFY2(result.errors.contains(error), qPrintable(result.errors));
    // A failing run must leave no output file behind.
    QVERIFY(!QFile::exists(output()));
}

void TestTavuRender::help()
{
    // A single positional argument is a usage error with exit code 2.
    const ProgramRun missing = run({u"only-one-argument"_s});
    QCOMPARE(missing.exitCode, 2);

    const ProgramRun helpRun = run({u"--help"_s});
    QCOMPARE(helpRun.exitCode, 0);
    const QString& help = helpRun.output;
    // Every option name and both placeholders must appear in the help text.
    for (const char* option :
         {"--size", "--all-sizes", "--zoom", "--cursor", "--digits", "--no-outline",
          "--no-start-button", "--font", "--font-size", "--background", "--wallpaper",
          "--program-dir", "MENUFOLDER", "OUTPUT.png"})
        QVERIFY2(help.contains(QLatin1StringView(option)), option);
}

void TestTavuRender::memoryStaysBounded_data()
{
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QColor>("colour");

    // The icon box of the last item lies at (0, 256); its label at (0, 254).
    QTest::newRow("100 items sharing a 4000 x 4000 icon")
        << QStringList(100, u"Item|big.png||"_s) << QPoint(60, 300) << QColor(Qt::red);
    // The point is null here, so the test checks this row with the shadow scan instead of a single
    // pixel.
    QTest::newRow("a name of 1 MB, outlined")
        << QStringList{QString(1024 * 1024, u'Ш') + u"|||"_s} << QPoint() << QColor(Qt::green);
}

void TestTavuRender::memoryStaysBounded()
{
    QFETCH(QStringList, menu);
    QFETCH(QPoint, place);
    QFETCH(QColor, colour);
#if !defined(Q_OS_UNIX) || defined(TAVU_ADDRESS_SANITIZER)
    // Skips before the 4000 x 4000 picture is built.
    QSKIP("needs a data limit, which the address sanitizer's own mappings exceed");
#endif
    // Drawing these once took gigabytes; 256 MB is plenty now.
    constexpr qint64 dataLimit = 256 * 1024 * 1024;
    QImage big(4000, 4000, QImage::Format_RGB32);
    big.fill(Qt::red);
    QVERIFY(big.save(m_workspace->path(u"sMenu/data/images/big.png"_s)));
    // Releases the 64,000,000-byte pixel buffer once the file is saved.
    big = QImage();
    m_workspace->writeFile(u"sMenu/mnu/main.mnu"_s, joinTextLines(menu));
    // Selected and unselected items get the same colours, so the outline does not depend on which
    // item is selected.
    m_workspace->writeFile(
        u"sMenu/data/menu.cfg"_s,
        joinTextLines({u"X0 :0"_s, u"ItemColor :640000FF"_s, u"ItemBorder :6400FF00"_s,
                       u"SelItemColor :640000FF"_s, u"SelItemBorder :6400FF00"_s}));
    const ProgramRun result =
        run({u"--font-size"_s, u"20"_s, m_workspace->path(u"sMenu"_s), output()}, dataLimit);
    QCOMPARE(result.exitCode, 0);
    const QImage image(output());
    // A non-null point means the row checks one pixel; a null point selects the shadow scan below.
    if (!place.isNull()) {
        QCOMPARE(image.pixelColor(place), colour);
        return;
    }
    // The text's shadow runs along the whole screen.
    int shadow = 0;
    // For each column, scans rows 250 to 289 for the first strongly green pixel, meaning green
    // exceeds both red and blue by more than 40. It counts only columns within 20 pixels of the
    // right edge, and the break ensures each column counts at most once.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 250; y < 290; ++y) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.green() > pixel.red() + 40 && pixel.green() > pixel.blue() + 40) {
                shadow += x > image.width() - 20;
                break;
            }
        }
    }
    // More than 10 of those last 20 columns must be hit, which shows that the outline reaches the
    // right edge.
    QVERIFY2(shadow > 10, qPrintable(QString::number(shadow)));
}

QTEST_MAIN(TestTavuRender)
#include "tst_tavurender.moc"
