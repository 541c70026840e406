#include "linktypes.h"

#include "common/translate.h"

namespace {
struct PickerCaption
{
    const char* type;
    const char* caption;
};

const PickerCaption pickerCaptions[] = {
    {"FOLDER", "Папка"},    {"FILE", "Файл"},         {"CALL", "Энтрипоинты"},
    {"KEYSEND", "Клавиши"}, {"SHORTCUT", "Шорткаты"}, {"SUBMENU", "Подменю"},
};
} // namespace

ActionButtonState loadedItemActionButton(const QString& type)
{
    for (const PickerCaption& picker : pickerCaptions) {
        if (type == QLatin1String(picker.type))
            return {Translate(picker.caption), true};
    }
    return idleActionButton();
}

ActionButtonState idleActionButton()
{
    return {Translate("Нет действия"), false};
}

const LinkType* linkTypeNamed(const QString& word)
{
    static const LinkType types[] = {{"FOLDER"}, {"FILE"},  {"CALL"},  {"KEYSEND"},
                                     {"SHORTCUT"}, {"SUBMENU"}, {"ENTRY"}, {"ROOTMENU"},
                                     {"FILES"}, {"LIB"},     {"JAPP"}};
    for (const LinkType& type : types) {
        if (word == type.text())
            return &type;
    }
    return nullptr;
}
