/*
 * Supplies the translated program caption and a callback that sends each message to a Prompts held
 * by reference.
 */
#include "prompts.h"

#include "common/translate.h"

QString programCaption()
{
    return translate("TAVU - редактор файлов меню");
}

std::function<void(const QString& message)> messagesTo(Prompts& prompts)
{
    return [&prompts](const QString& message) { prompts.message(message); };
}
