#include "app/mainwindow.h"
#include "app/programfolder.h"
#include "app/splashscreen.h"
#include "app/windowset.h"
#include "common/appstate.h"
#include "common/translate.h"
#include "platform/qtprompts.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>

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

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new HintTimingStyle);
    QApplication::setQuitOnLastWindowClosed(false);
    // The desktop finds the program's entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVU_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(TAVU_APP_ID)));

    AppState state(startupProgramDir());
    state.setApplicationTitle(translate("TAVO - Редактор меню"));
    QtPrompts prompts(state);
    const QStringList arguments = QCoreApplication::arguments();
    const QString commandLineFile = arguments.size() > 1 ? arguments.at(1) : QString();

    SplashScreen splash(WindowSet::windowCount, [&](std::function<void()> advance) {
        auto windows = std::make_unique<WindowSet>(state, prompts, commandLineFile, advance);
        MainWindow& mainWindow = windows->mainWindow();
        prompts.setParent(&mainWindow);
        return windows;
    });
    splash.show();
    return QApplication::exec();
}
