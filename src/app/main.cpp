/*
 * Starts the editor. Any option on the command line is answered on the terminal with no display.
 * Otherwise a QApplication is set up with its hint timing, desktop name and icon, and the first
 * file named on the command line goes to the window set. The window set is built by the splash
 * screen's factory, which receives the splash's advance callback. The event loop then runs until
 * something calls quit, because closing the last window does not end it.
 */
#include "app/mainwindow.h"
#include "app/programfolder.h"
#include "app/splashscreen.h"
#include "app/windowset.h"
#include "common/appstate.h"
#include "common/messagelanguage.h"
#include "common/translate.h"
#include "platform/qtprompts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QProxyStyle>

#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Hints appear after a second's pause.
class HintTimingStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay)
            return 1000;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

enum ExitCode
{
    Ended = 0,
    Usage = 2
};

// The editor's command line: options, then at most one menu file to open.
void describeCommandLine(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        translate("Редактор файлов меню \"Пуск\" мобильного телефона."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(u"FILE.mnu"_s, translate("Файл меню, который откроется сразу."),
                                 u"[FILE.mnu]"_s);
}

// Options (before a "--") are answered on the terminal, without a display: help, the version, or
// what is wrong with them.
bool asksTheTerminal(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        // A lone "-" is no option, since its second character is the terminator, so "tavu -" opens
        // the display. "tavu -v x.mnu" is answered on the terminal. "tavu -- -x.mnu" stops at
        // "--", so -x.mnu is taken as a file.
        if (argv[i][0] == '-' && argv[i][1] != '\0')
            return true;
    }
    return false;
}

int answerOnTheTerminal(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    setUpCommandLineProgram(u"tavu"_s);
    QCommandLineParser parser;
    describeCommandLine(parser);
    if (!readCommandLine(parser, Ended))
        return Usage;
    // Reached only when readCommandLine returns true. showHelp prints the help and ends the
    // process with code 2, so this function never runs past its end.
    parser.showHelp(Usage);
}

} // namespace

int main(int argc, char* argv[])
{
    if (asksTheTerminal(argc, argv))
        return answerOnTheTerminal(argc, argv);

    QApplication app(argc, argv);
    QApplication::setStyle(new HintTimingStyle);
    // With this off, closing the last window leaves the event loop running; the program ends only
    // when QCoreApplication::quit is called, as endProgram does.
    QApplication::setQuitOnLastWindowClosed(false);
    // The desktop finds the program's entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVU_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(TAVU_APP_ID)));

    QCommandLineParser parser;
    describeCommandLine(parser);
    // parse rather than process, which can exit: options never reach this path, so only the
    // positional files matter here. value(0) gives an empty name when no file is given.
    parser.parse(QCoreApplication::arguments());
    const QStringList files = parser.positionalArguments();

    const StartupWorkspace workspace = startupWorkspace();
    AppState state(workspace.programDir);
    state.setApplicationTitle(translate("TAVO - Редактор меню"));
    QtPrompts prompts(state);
    const QString commandLineFile = menuFileToOpen(files.value(0), workspace);

    SplashScreen splash(WindowSet::windowCount, [&](std::function<void()> advance) {
        auto windows = std::make_unique<WindowSet>(state, prompts, commandLineFile, advance);
        prompts.setParent(&windows->mainWindow());
        return windows;
    });
    splash.show();
    return QApplication::exec();
}
