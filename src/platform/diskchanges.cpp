/*
 * Decides which lines a page takes after its file changed on disk, and words the status lines for
 * a reload or a removal.
 */
#include "diskchanges.h"

#include "common/paths.h"
#include "common/textfile.h"
#include "common/translate.h"
#include "prompts.h"

std::optional<QStringList> DiskChanges::linesToTake(const QString& path, const QStringList& shown,
                                                    bool unsavedChanges)
{
    TextReadResult read = readTextLines(path);
    if (!read.ok() || read.lines == shown)
        return std::nullopt;
    if (unsavedChanges) {
        // Changes that come while the question is open are taken in with its answer.
        if (m_asking)
            return std::nullopt;
        // ask waits in a modal box; a further change signalled meanwhile re-enters here, and the
        // flag makes that call return nothing.
        m_asking = true;
        const bool reload = m_prompts.ask(
            programCaption(), translate("Файл %1 изменён на диске. Перечитать его? Несохранённые "
                                        "изменения будут потеряны.")
                                  .arg(fileNamePart(path)));
        m_asking = false;
        if (!reload)
            return std::nullopt;
        // Read again after the answer, so the lines taken include any change made while the
        // question was open.
        read = readTextLines(path);
        if (!read.ok())
            return std::nullopt;
    }
    return std::move(read.lines);
}

QString DiskChanges::reloadedStatus(const QString& path)
{
    return translate("Файл %1 изменён на диске и перечитан").arg(fileNamePart(path));
}

QString DiskChanges::removedStatus(const QString& path)
{
    return translate("Файл %1 удалён с диска; его строки остаются в редакторе")
        .arg(fileNamePart(path));
}
