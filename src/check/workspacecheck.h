#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A check of a whole menu folder before it goes to the phone: the menu files, menu.cfg and the
// pictures, entry points and phone mirror folders they name. It reads the files with the same
// code the editor and the preview use.

struct Finding
{
    enum class Severity
    {
        // The applet or the preview will fail on it.
        Error,
        // Probably not what was meant.
        Warning
    };

    QString file; // the local path of the file the finding is in
    int line = 0; // counted from 1; 0 when the finding is about the file as a whole
    Severity severity = Severity::Error;
    QString message;
};

struct CheckInput
{
    QString menuFolder;
    // The program folder whose Data holds the phone drive mirrors; empty: they are not checked.
    QString programDir;
    // Documents as the editor holds them, unsaved edits included, by path: they stand in for
    // the files on disk.
    QHash<QString, QStringList> openDocuments;
};

// The findings, menu.cfg's first, then the menu files' in name order, each in line order. The
// check asks stopRequested (when given) at every line and ends early once it says yes; what it
// found until then is of no use.
QList<Finding> checkWorkspace(const CheckInput& input,
                              const std::function<bool()>& stopRequested = {});

// "ошибка" or "предупреждение", in the current language.
QString severityName(Finding::Severity severity);
