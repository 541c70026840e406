#include "messagelanguage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// True when the locale asks for Russian messages, as other Linux tools read it: the first of
// LC_ALL, LC_MESSAGES and LANG that is set names Russian.
bool localeWantsRussian()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value.startsWith(QLatin1String("ru"));
    }
    return false;
}

} // namespace

bool loadQtRussianTexts(QTranslator& translator)
{
    return translator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void setUpCommandLineProgram(const QString& name)
{
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVU_VERSION));
    // The translators live as long as the program.
    auto* translator = new QTranslator(QCoreApplication::instance());
    const bool loaded = localeWantsRussian()
                            ? loadQtRussianTexts(*translator)
                            : translator->load(QStringLiteral(":/tavu/language.qm"));
    if (loaded)
        QCoreApplication::installTranslator(translator);
}

bool readCommandLine(QCommandLineParser& parser, int helpExitCode)
{
    if (!parser.parse(QCoreApplication::arguments())) {
        printLine(stderr, parser.errorText());
        return false;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(helpExitCode);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    return true;
}

void printLine(std::FILE* stream, const QString& text)
{
    std::fputs((text + u'\n').toUtf8().constData(), stream);
    std::fflush(stream);
}
