#include "messagelanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool loadQtRussianTexts(QTranslator& translator)
{
    return translator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool localeWantsRussian()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value.startsWith(QLatin1String("ru"));
    }
    return false;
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

void printLine(std::FILE* stream, const QString& text)
{
    std::fputs((text + u'\n').toUtf8().constData(), stream);
    std::fflush(stream);
}
