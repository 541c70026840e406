#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Prompts;

// What the editor does when a document's file changed on disk: it takes the file's new lines at
// once while it holds no unsaved change of them, and asks first when it does.
class DiskChanges
{
public:
    explicit DiskChanges(Prompts& prompts) : m_prompts(prompts) {}

    // The lines to show now, or nothing: the file holds what the editor shows already (our own
    // save), it cannot be read (it is being written), or the user keeps the editor's lines.
    std::optional<QStringList> linesToTake(const QString& path, const QStringList& shown,
                                           bool unsavedChanges);

    // What a page's status line says after its file was read anew, or after it was deleted.
    static QString reloadedStatus(const QString& path);
    static QString removedStatus(const QString& path);

private:
    Prompts& m_prompts;
    bool m_asking = false;
};
