// tavu-render: draws the preview of a menu folder's main menu into a PNG file, as the editor
// shows it, without opening a window.

#include "common/messagelanguage.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "common/translate.h"
#include "preview/phonepictures.h"
#include "preview/scenebuilder.h"
#include "preview/scenepainter.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The program's exit status. Usage covers a bad command line or option, Failed covers a workspace
// that cannot be read, a failed render or a file that cannot be written, and Rendered means the
// PNG was written.
enum ExitCode
{
    Rendered = 0,
    Failed = 1,
    Usage = 2
};

// readOptions and readWorkspace fill this in, then drawScreens and main use it. stage is passed by
// value to each render, so every size starts from the same state.
struct Job
{
    PreviewInput input;
    PreviewStage stage;
    quint8 cursor = 0;
    int zoom = smallestZoom;
    // The screen sizes drawn: one, or all three side by side.
    QList<QSize> screens{phoneScreenSizes().constLast()};
    // The output path is kept exactly as typed, not made absolute, and goes to writeEnlargedPng.
    QString output;
};

// The options the editor starts with, changed by the command line. Returns the error text of a
// wrong argument.
std::optional<QString> readOptions(const QCommandLineParser& parser, Job& job)
{
    const QStringList arguments = parser.positionalArguments();
    // Exactly two positional arguments are needed, and no other option is looked at before this
    // check.
    if (arguments.size() != 2)
        return translate("Нужны два аргумента: папка меню и файл PNG.");
    PreviewSettings& settings = job.input.settings;
    // The menu folder is made absolute here so that joinPath in readWorkspace builds full paths.
    job.input.menuFolder = QFileInfo(arguments.at(0)).absoluteFilePath();
    job.output = arguments.at(1);

    if (parser.isSet(u"size"_s)) {
        const QString size = parser.value(u"size"_s);
        // The text has to match screenSizeText of one of the phone sizes exactly, for example
        // "240x320".
        const auto chosen =
            std::find_if(phoneScreenSizes().begin(), phoneScreenSizes().end(),
                         [&size](QSize screen) { return screenSizeText(screen) == size; });
        if (chosen == phoneScreenSizes().end())
            return translate("Размер экрана \"%1\": возможны 130x130, 132x176 и 240x320.")
                .arg(size);
        job.screens = {*chosen};
    }
    if (parser.isSet(u"all-sizes"_s)) {
        // This is checked after --size has already been applied, but the error ends the run, so
        // that change is never used.
        if (parser.isSet(u"size"_s))
            return translate("--size и --all-sizes вместе не задаются.");
        job.screens = phoneScreenSizes();
    }
    if (parser.isSet(u"zoom"_s)) {
        bool ok = false;
        const int zoom = parser.value(u"zoom"_s).toInt(&ok);
        if (!ok || zoom < smallestZoom || zoom > largestZoom)
            return translate("Увеличение \"%1\": нужно целое число от 1 до 8.")
                .arg(parser.value(u"zoom"_s));
        job.zoom = zoom;
    }
    if (parser.isSet(u"cursor"_s)) {
        bool ok = false;
        const uint cursor = parser.value(u"cursor"_s).toUInt(&ok);
        // toUInt rejects negative text. The limit of 255 keeps the quint8 cast below from
        // wrapping; without it, 256 would become 0.
        if (!ok || cursor > 255)
            return translate("Курсор \"%1\": нужно целое число от 0 до 255.")
                .arg(parser.value(u"cursor"_s));
        job.cursor = quint8(cursor);
    }
    settings.digits = parser.isSet(u"digits"_s);
    settings.outline = !parser.isSet(u"no-outline"_s);
    job.stage.startButtonShown = !parser.isSet(u"no-start-button"_s);
    // This is empty when --font is not given.
    settings.fontName = parser.value(u"font"_s);
    if (parser.isSet(u"font-size"_s)) {
        bool ok = false;
        const int points = parser.value(u"font-size"_s).toInt(&ok);
        if (!ok || points < 5 || points > 20)
            return translate("Размер шрифта \"%1\": нужно целое число от 5 до 20.")
                .arg(parser.value(u"font-size"_s));
        settings.fontPoints = points;
    }
    if (parser.isSet(u"background"_s)) {
        const QString colour = parser.value(u"background"_s);
        // Exactly six hex digits are accepted. The '#' put in front below lets QColor read them as
        // #RRGGBB.
        static const QRegularExpression hexColour(u"^[0-9A-Fa-f]{6}$"_s);
        if (!hexColour.match(colour).hasMatch())
            return translate("Цвет фона \"%1\": нужны шесть шестнадцатеричных цифр RRGGBB.")
                .arg(colour);
        settings.background = QColor(u'#' + colour);
    }

    // As at the editor's start: a fixed wallpaper in the program folder selects the wallpaper.
    if (parser.isSet(u"program-dir"_s)) {
        job.input.programDir = QFileInfo(parser.value(u"program-dir"_s)).absoluteFilePath();
        if (!folderExists(job.input.programDir))
            return translate("Не найден ") + QDir::toNativeSeparators(job.input.programDir);
        const QStringList wallpapers = fixedWallpaperPaths(job.input.programDir);
        // With a program folder, the wallpaper is switched on if at least one fixed wallpaper file
        // exists, and switched off otherwise.
        settings.wallpaper = std::any_of(wallpapers.begin(), wallpapers.end(), fileExists);
    }
    // This is handled after --program-dir, so a chosen wallpaper file switches the wallpaper on
    // even when the program folder has none.
    if (parser.isSet(u"wallpaper"_s)) {
        settings.chosenWallpaper = QFileInfo(parser.value(u"wallpaper"_s)).absoluteFilePath();
        if (!fileExists(settings.chosenWallpaper))
            return translate("Не найден ") + QDir::toNativeSeparators(settings.chosenWallpaper);
        settings.wallpaper = true;
    }
    return std::nullopt;
}

// Unlike the editor, which then draws nothing, a missing main.mnu or menu.cfg is an error here.
std::optional<QString> readWorkspace(Job& job)
{
    const QString cfgPath = joinPath(job.input.menuFolder, u"\\data\\menu.cfg"_s);
    // main.mnu is checked first, so when both files are missing its name is the one reported.
    for (const QString& required :
         {joinPath(job.input.menuFolder, u"\\mnu\\main.mnu"_s), cfgPath}) {
        if (!fileExists(required))
            return translate("Не найден ") + QDir::toNativeSeparators(required);
    }
    // Only menu.cfg is read here; main.mnu is only checked for existence.
    TextReadResult cfg = readTextLines(cfgPath);
    if (!cfg.ok())
        return cfg.error;
    job.input.cfgLines = std::move(cfg.lines);
    return std::nullopt;
}

// Each screen size is drawn as the phone of that size lays the menu out, from the start state
// the editor begins with. A colour's bad digits are told once, not once a size. Returns the
// error of a render that failed.
std::optional<QString> drawScreens(Job& job, QList<QImage>& screens)
{
    const auto report = [](const QString& message) { printLine(stderr, message); };
    for (const QSize& size : job.screens) {
        // The size being drawn is written into the shared settings before each render. After the
        // loop, the last size stays in them.
        job.input.settings.screen = size;
        // No picture cache is passed, so each size reads its pictures from their files again.
        const PreviewScene scene = buildPreviewScene(
            job.input, job.stage, job.cursor, screens.isEmpty() ? HexReport(report) : HexReport());
        // Only a failed end stops the run, and the images already drawn are dropped. A scene that
        // ended in any other way is still painted.
        if (scene.end == PreviewScene::End::Failed)
            return scene.error;
        screens.append(paintPreview(scene, size));
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    // No window is ever shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    setUpCommandLineProgram(u"tavu-render"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        translate("Рисует предпросмотр главного меню (mnu\\main.mnu и data\\menu.cfg папки меню) "
                  "в файл PNG размером с экран телефона, умноженный на увеличение."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(u"MENUFOLDER"_s, translate("Папка меню (sMenu)."));
    parser.addPositionalArgument(u"OUTPUT.png"_s, translate("Файл PNG, который будет записан."));
    parser.addOptions({
        {u"size"_s,
         translate("Размер экрана: 130x130, 132x176 или 240x320 (по умолчанию 240x320)."),
         u"WxH"_s},
        {u"all-sizes"_s, translate("Все три экрана рядом, с размером под каждым.")},
        {u"zoom"_s,
         translate("Увеличение от 1 до 8: каждый пиксель телефона становится квадратом N x N "
                   "(по умолчанию 1)."),
         u"N"_s},
        {u"cursor"_s, translate("Номер выделенного пункта, от 0 (по умолчанию 0)."), u"N"_s},
        {u"digits"_s, translate("Нумеровать пункты.")},
        {u"no-outline"_s, translate("Без обводки текста.")},
        {u"no-start-button"_s, translate("Без кнопки \"Пуск\".")},
        {u"font"_s, translate("Шрифт пунктов (по умолчанию Times New Roman)."), u"NAME"_s},
        {u"font-size"_s, translate("Размер шрифта в пунктах, от 5 до 20 (по умолчанию 10)."),
         u"N"_s},
        {u"background"_s, translate("Цвет фона RRGGBB (по умолчанию FFFF00, жёлтый)."),
         u"RRGGBB"_s},
        {u"wallpaper"_s, translate("Файл обоев (PNG, JPG или BMP)."), u"FILE"_s},
        {u"program-dir"_s,
         translate("Папка программы, в которой ищутся Data\\wallpaper.jpg, "
                   ".png и .bmp (по умолчанию нигде)."),
         u"DIR"_s},
    });
    // When reading the command line fails, the program ends with the Usage code.
    if (!readCommandLine(parser, Rendered))
        return Usage;

    Job job;
    // A wrong option ends with Usage, but a problem with the workspace ends with Failed.
    if (const std::optional<QString> error = readOptions(parser, job)) {
        printLine(stderr, *error);
        return Usage;
    }
    if (const std::optional<QString> error = readWorkspace(job)) {
        printLine(stderr, *error);
        return Failed;
    }

    QList<QImage> screens;
    if (const std::optional<QString> error = drawScreens(job, screens)) {
        printLine(stderr, *error);
        return Failed;
    }
    // A single screen is written as it is; several are first joined side by side.
    const QImage picture = screens.size() == 1 ? screens.constFirst() : screensSideBySide(screens);
    // An empty reason means the enlarged picture was written.
    if (const QString reason = writeEnlargedPng(job.output, picture, job.zoom); !reason.isEmpty()) {
        printLine(stderr, translate("Не удаётся записать файл \"%1\":\n%2")
                              .arg(QDir::toNativeSeparators(job.output), reason));
        return Failed;
    }
    return Rendered;
}
