<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>tavu</name>
    <message>
        <source>  Изменен </source>
        <translation>  Modified </translation>
    </message>
    <message>
        <source>&quot;%1&quot; не адрес Bluetooth (нужен вид AA:BB:CC:DD:EE:FF).</source>
        <translation>&quot;%1&quot; is no Bluetooth address (the form is AA:BB:CC:DD:EE:FF).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; не папка.</source>
        <translation>&quot;%1&quot; is not a folder.</translation>
    </message>
    <message>
        <source>"%1" не является целым числом</source>
        <translation>"%1" is not an integer</translation>
    </message>
    <message>
        <source>%1 из %2 байт</source>
        <translation>%1 of %2 bytes</translation>
    </message>
    <message>
        <source>%1 не отправлен: %2</source>
        <translation>%1 not sent: %2</translation>
    </message>
    <message>
        <source>%1: %2 из %3 байт (%4%)</source>
        <translation>%1: %2 of %3 bytes (%4%)</translation>
    </message>
    <message>
        <source>&amp;1 Cохранить</source>
        <translation>&amp;1 Save</translation>
    </message>
    <message>
        <source>&amp;1 Новый</source>
        <translation>&amp;1 New</translation>
    </message>
    <message>
        <source>&amp;1 Открыть...</source>
        <translation>&amp;1 Open...</translation>
    </message>
    <message>
        <source>&amp;2 Открыть из ...\mnu...</source>
        <translation>&amp;2 Open from ...\mnu...</translation>
    </message>
    <message>
        <source>&amp;2 Открыть...</source>
        <translation>&amp;2 Open...</translation>
    </message>
    <message>
        <source>&amp;2 Сохранить как...</source>
        <translation>&amp;2 Save as...</translation>
    </message>
    <message>
        <source>&amp;3 Открыть из ...\mnu...</source>
        <translation>&amp;3 Open from ...\mnu...</translation>
    </message>
    <message>
        <source>&amp;3 Сохранить в ...\mnu...</source>
        <translation>&amp;3 Save in ...\mnu...</translation>
    </message>
    <message>
        <source>&amp;4 Сохранить</source>
        <translation>&amp;4 Save</translation>
    </message>
    <message>
        <source>&amp;5 Отправить всё изменённое</source>
        <translation>&amp;5 Send everything changed</translation>
    </message>
    <message>
        <source>&amp;5 Сохранить как...</source>
        <translation>&amp;5 Save as...</translation>
    </message>
    <message>
        <source>&amp;6 Сохранить в ...\mnu...</source>
        <translation>&amp;6 Save in ...\mnu...</translation>
    </message>
    <message>
        <source>&amp;8 Отправить всё изменённое</source>
        <translation>&amp;8 Send everything changed</translation>
    </message>
    <message>
        <source>(CALL|AB000000|#1AC|Sstring|Wwidestring -до 4 параметров)</source>
        <translation>(CALL|AB000000|#1AC|Sstring|Wwidestring -up to 4 parameters)</translation>
    </message>
    <message>
        <source>(LIB|123|#1AC|Sstring|Wwidestring - вызов функции 0x123 с  параметрами)</source>
        <translation>(LIB|123|#1AC|Sstring|Wwidestring - calls the function 0x123 with  parameters)</translation>
    </message>
    <message>
        <source>(по сути проводник по папкам телефона)</source>
        <translation>(in effect a browser of the phone's folders)</translation>
    </message>
    <message>
        <source>- - JAPP - Отображение списка ява-приложений с иконками.</source>
        <translation>- - JAPP - Shows the list of Java applications with icons.</translation>
    </message>
    <message>
        <source>--backup бывает только с --fetch.</source>
        <translation>--backup goes only with --fetch.</translation>
    </message>
    <message>
        <source>--changed не бывает с --fetch и --ls.</source>
        <translation>--changed does not go with --fetch or --ls.</translation>
    </message>
    <message>
        <source>--fetch и --ls вместе не бывают.</source>
        <translation>--fetch and --ls do not go together.</translation>
    </message>
    <message>
        <source>--size и --all-sizes вместе не задаются.</source>
        <translation>--size and --all-sizes cannot be given together.</translation>
    </message>
    <message>
        <source>--list-phones не берёт других аргументов.</source>
        <translation>--list-phones takes no other arguments.</translation>
    </message>
    <message>
        <source>0 - LIB - вызов библиотечной функции</source>
        <translation>0 - LIB - calls a library function</translation>
    </message>
    <message>
        <source>1 - FOLDER - ссылка на папку (должен быть прописан путь к mc.elf)</source>
        <translation>1 - FOLDER - link to a folder (the path to mc.elf must be set)</translation>
    </message>
    <message>
        <source>2 - FILE - ссылка на файл (поддерживаются параметры)</source>
        <translation>2 - FILE - link to a file (parameters are supported)</translation>
    </message>
    <message>
        <source>3 - CALL -  вызов функции прошивки по адресу Axxxxxxxx</source>
        <translation>3 - CALL -  calls the firmware function at the address Axxxxxxxx</translation>
    </message>
    <message>
        <source>4 - KEYSEND - эмуляция нажатия клавиш</source>
        <translation>4 - KEYSEND - presses keys</translation>
    </message>
    <message>
        <source>5 - SHORTCUT - вызов по шорткату</source>
        <translation>5 - SHORTCUT - calls a shortcut</translation>
    </message>
    <message>
        <source>6 - SUBMENU - файл подменю (main.mnu не прописывать)</source>
        <translation>6 - SUBMENU - a submenu file (never main.mnu)</translation>
    </message>
    <message>
        <source>7 - ENTRY - вызов функции прошивки(адрес берётся из entrypoints.txt)</source>
        <translation>7 - ENTRY - calls a firmware function (its address comes from entrypoints.txt)</translation>
    </message>
    <message>
        <source>8 - ROOTMENU - возврат в главное меню</source>
        <translation>8 - ROOTMENU - back to the main menu</translation>
    </message>
    <message>
        <source>9 - FILES - файл-эксплорер</source>
        <translation>9 - FILES - file explorer</translation>
    </message>
    <message>
        <source>Alt+C - установить фокус; F1 - новый, F2 - сохранить, F3 - открыть; Ctrl+Вверх/вниз - перемещение, Ctrl+D - удалить</source>
        <translation>Alt+C - focus the list; F1 - new, F2 - save, F3 - open; Ctrl+Up/Down - move, Ctrl+D - delete</translation>
    </message>
    <message>
        <source>TAVO - Редактор меню</source>
        <translation>TAVO - Menu editor</translation>
    </message>
    <message>
        <source>TAVU - редактор файлов меню</source>
        <translation>TAVU - menu file editor</translation>
    </message>
    <message>
        <source>TAVU - редактор файлов меню - </source>
        <translation>TAVU - menu file editor - </translation>
    </message>
    <message>
        <source>TAVU - редактор файлов меню -  </source>
        <translation>TAVU - menu file editor -  </translation>
    </message>
    <message>
        <source>menu.cfg (menu.cfg);;Все файлы (*)</source>
        <translation>menu.cfg (menu.cfg);;All files (*)</translation>
    </message>
    <message>
        <source>Автообновление</source>
        <translation>Auto-update</translation>
    </message>
    <message>
        <source>Авторские права</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Адрес Bluetooth телефона (без него - единственный сопряжённый).</source>
        <translation>The phone's Bluetooth address (without it, the only paired one).</translation>
    </message>
    <message>
        <source>Без кнопки "Пуск".</source>
        <translation>Leave out the "Start" button.</translation>
    </message>
    <message>
        <source>Без обводки текста.</source>
        <translation>Draw the texts without outline.</translation>
    </message>
    <message>
        <source>Буфер</source>
        <translation>Buffer</translation>
    </message>
    <message>
        <source>Быстрое открытие</source>
        <translation>Quick open</translation>
    </message>
    <message>
        <source>В буфер</source>
        <translation>To buffer</translation>
    </message>
    <message>
        <source>В кодировке Windows-1251 нет знаков </source>
        <translation>Windows-1251 has no code for the characters </translation>
    </message>
    <message>
        <source>В папку:</source>
        <translation>Into the folder:</translation>
    </message>
    <message>
        <source>Введите здесь название пункта меню</source>
        <translation>Enter the menu item's name here</translation>
    </message>
    <message>
        <source>Введите здесь параметр пункта меню</source>
        <translation>Enter the menu item's parameter here</translation>
    </message>
    <message>
        <source>Введите здесь путь к иконке или ее номер из прошивки (в HEX, например, #3AF)</source>
        <translation>Enter the icon's path or its firmware number here (in HEX, for example #3AF)</translation>
    </message>
    <message>
        <source>Введите здесь тип пункта</source>
        <translation>Enter the item's type here</translation>
    </message>
    <message>
        <source>Введите имя:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Версия:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Верхушка списка</source>
        <translation>Top of the list</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Все три экрана рядом, с размером под каждым.</source>
        <translation>All three screens side by side, each with its size under it.</translation>
    </message>
    <message>
        <source>Все экраны</source>
        <translation>All screens</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Всё в буфер</source>
        <translation>All to buffer</translation>
    </message>
    <message>
        <source>Всё из буфера</source>
        <translation>All from buffer</translation>
    </message>
    <message>
        <source>Вы действительно хотите удалить файл </source>
        <translation>Do you really want to delete the file </translation>
    </message>
    <message>
        <source>Вы уверены, что хотите очистить все поля?</source>
        <translation>Are you sure you want to clear all fields?</translation>
    </message>
    <message>
        <source>Выберите рабочую папку с меню "Пуск" (sMenu)</source>
        <translation>Choose the working "Start" menu folder (sMenu)</translation>
    </message>
    <message>
        <source>Выбрать изображение</source>
        <translation>Pick a picture</translation>
    </message>
    <message>
        <source>Выбрать папку на телефоне</source>
        <translation>Choose the folder on the phone</translation>
    </message>
    <message>
        <source>Выбрать папку с меню "Пуск"</source>
        <translation>Choose the "Start" menu folder</translation>
    </message>
    <message>
        <source>Выделить все</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Вырезать</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Выход (F10)</source>
        <translation>Quit (F10)</translation>
    </message>
    <message>
        <source>Данные не сохранены. Продолжать?</source>
        <translation>The changes are not saved. Continue?</translation>
    </message>
    <message>
        <source>Диск &quot;%1&quot; не из Data, Cache, Config, MMCard.</source>
        <translation>The drive &quot;%1&quot; is none of Data, Cache, Config, MMCard.</translation>
    </message>
    <message>
        <source>Диск телефона для --changed: Data, Cache, Config или MMCard (Data).</source>
        <translation>The phone's drive for --changed: Data, Cache, Config or MMCard (Data).</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Есть несохраненные данные. Вы действительно хотите выйти?</source>
        <translation>There are unsaved changes. Do you really want to quit?</translation>
    </message>
    <message>
        <source>Зеленый (G):</source>
        <translation>Green (G):</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Значение цвета (AABBGGRR)</source>
        <translation>Colour value (AABBGGRR)</translation>
    </message>
    <message>
        <source>Из буфера</source>
        <translation>From buffer</translation>
    </message>
    <message>
        <source>Изменен</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Изменение значения</source>
        <translation>Change of a value</translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Изображение</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Иконка (F8)</source>
        <translation>Icon (F8)</translation>
    </message>
    <message>
        <source>Или нажмите Пробел или F8 для меню</source>
        <translation>Or press Space or F8 for the menu</translation>
    </message>
    <message>
        <source>История версий</source>
        <translation>Version history</translation>
    </message>
    <message>
        <source>Картинка кнопки Пуск (панели задач)</source>
        <translation>Picture of the Start button (task bar)</translation>
    </message>
    <message>
        <source>Картинки PNG (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Кнопка "Пуск"</source>
        <translation>"Start" button</translation>
    </message>
    <message>
        <source>Комментарий</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Красный (R):</source>
        <translation>Red (R):</translation>
    </message>
    <message>
        <source>Куда --fetch сохраняет прежние версии: ПАПКА/&lt;дата и время&gt;/ (без него - рядом с папкой здесь, в &lt;ПАПКА_ЗДЕСЬ&gt;.backup).</source>
        <translation>Where --fetch keeps the earlier versions: DIR/&lt;date and time&gt;/ (without it, beside the local folder, in &lt;LOCALFOLDER&gt;.backup).</translation>
    </message>
    <message>
        <source>Куда его положить на телефоне, с диском и именем.</source>
        <translation>Where it goes on the phone, with the drive and the name.</translation>
    </message>
    <message>
        <source>Курсор "%1": нужно целое число от 0 до 255.</source>
        <translation>Cursor "%1": an integer from 0 to 255 is needed.</translation>
    </message>
    <message>
        <source>Курсор в главном меню</source>
        <translation>Cursor in the main menu</translation>
    </message>
    <message>
        <source>Курсор в подменю</source>
        <translation>Cursor in submenus</translation>
    </message>
    <message>
        <source>Курсор вверх</source>
        <translation>Cursor up</translation>
    </message>
    <message>
        <source>Курсор вниз</source>
        <translation>Cursor down</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Наибольшее увеличение, при котором картинка видна целиком (Ctrl+0)</source>
        <translation>The largest zoom at which the whole picture shows (Ctrl+0)</translation>
    </message>
    <message>
        <source>Настройка COBEX...</source>
        <translation>COBEX setup...</translation>
    </message>
    <message>
        <source>Настройки сохранены</source>
        <translation>Settings saved</translation>
    </message>
    <message>
        <source>Не могу преобразовать HEX-значение: </source>
        <translation>Cannot convert the HEX value: </translation>
    </message>
    <message>
        <source>Не найден </source>
        <translation>Not found </translation>
    </message>
    <message>
        <source>Не найден \Data\cobex\obexcopy.exe - невозможна прямая отправка на телефон</source>
        <translation>Not found \Data\cobex\obexcopy.exe - files cannot be sent to the phone directly</translation>
    </message>
    <message>
        <source>Не найден \Data\cobex\obexcopy.exe - отправка на телефон идёт по Bluetooth</source>
        <translation>Not found \Data\cobex\obexcopy.exe - sending to the phone goes over Bluetooth</translation>
    </message>
    <message>
        <source>Не найден \Data\cobex\obexsetup.exe - для отправки по Bluetooth настройка COBEX не нужна</source>
        <translation>Not found \Data\cobex\obexsetup.exe - sending over Bluetooth needs no COBEX set-up</translation>
    </message>
    <message>
        <source>Не найден \Data\cobex\obexsetup.exe - невозможна настройка COBEX</source>
        <translation>Not found \Data\cobex\obexsetup.exe - COBEX cannot be set up</translation>
    </message>
    <message>
        <source>Не получено: %1: %2</source>
        <translation>Not fetched: %1: %2</translation>
    </message>
    <message>
        <source>Не понятно</source>
        <translation>Unclear</translation>
    </message>
    <message>
        <source>Не удаётся записать файл "%1":
%2</source>
        <translation>Cannot write the file "%1":
%2</translation>
    </message>
    <message>
        <source>Не удаётся открыть файл "%1":
%2</source>
        <translation>Cannot open the file "%1":
%2</translation>
    </message>
    <message>
        <source>Не удаётся прочитать рисунок "%1":
%2</source>
        <translation>Cannot read the picture "%1":
%2</translation>
    </message>
    <message>
        <source>Не удаётся прочитать словарь \Data\language.lng - выбор языка невозможен</source>
        <translation>Cannot read the dictionary \Data\language.lng - the language cannot be chosen</translation>
    </message>
    <message>
        <source>Не удаётся прочитать файл "%1":
%2</source>
        <translation>Cannot read the file "%1":
%2</translation>
    </message>
    <message>
        <source>Не удаётся удалить файл "%1":
%2</source>
        <translation>Cannot delete the file "%1":
%2</translation>
    </message>
    <message>
        <source>Нет действия</source>
        <translation>No action</translation>
    </message>
    <message>
        <source>Нет сопряжённого телефона, принимающего файлы по Bluetooth.</source>
        <translation>No paired phone takes files over Bluetooth.</translation>
    </message>
    <message>
        <source>Нечего отправлять: на телефоне всё как здесь.</source>
        <translation>Nothing to send: the phone has everything as it is here.</translation>
    </message>
    <message>
        <source>Низ списка</source>
        <translation>Bottom of the list</translation>
    </message>
    <message>
        <source>Ничего не получено.</source>
        <translation>Nothing was fetched.</translation>
    </message>
    <message>
        <source>Новый</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Номер выделенного пункта, от 0 (по умолчанию 0).</source>
        <translation>Index of the selected item, from 0 (0 by default).</translation>
    </message>
    <message>
        <source>Нужны два аргумента: папка меню и файл PNG.</source>
        <translation>Two arguments are needed: the menu folder and the PNG file.</translation>
    </message>
    <message>
        <source>Нужны два аргумента: файл и путь на телефоне.</source>
        <translation>Two arguments are needed: the file and the path on the phone.</translation>
    </message>
    <message>
        <source>Нумерация</source>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>Нумеровать пункты.</source>
        <translation>Number the items.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Обводка</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>Обзор...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Обои</source>
        <translation>Wallpaper</translation>
    </message>
    <message>
        <source>Обои...</source>
        <translation>Picture...</translation>
    </message>
    <message>
        <source>Образец цвета</source>
        <translation>Colour sample</translation>
    </message>
    <message>
        <source>Опции предпросмотра</source>
        <translation>Preview options</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Открыть ...\data\menu.cfg</source>
        <translation>Open ...\data\menu.cfg</translation>
    </message>
    <message>
        <source>Открыть menu.cfg...</source>
        <translation>Open menu.cfg...</translation>
    </message>
    <message>
        <source>Открыть меню</source>
        <translation>Open menu</translation>
    </message>
    <message>
        <source>Открыть обои...</source>
        <translation>Open wallpaper...</translation>
    </message>
    <message>
        <source>Открыть файл меню...</source>
        <translation>Open menu file...</translation>
    </message>
    <message>
        <source>Открыть...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Отменить (F5)</source>
        <translation>Cancel (F5)</translation>
    </message>
    <message>
        <source>Отправить всё изменённое</source>
        <translation>Send everything changed</translation>
    </message>
    <message>
        <source>Отправить из папки меню всё, чего на телефоне нет таким, как здесь: файлы меню, menu.cfg и их рисунки.</source>
        <translation>Send from the menu folder whatever the phone does not have as it is here: the menu files, menu.cfg and their pictures.</translation>
    </message>
    <message>
        <source>Отправить на телефон все файлы меню, menu.cfg и их рисунки, которых на нём нет такими, как здесь</source>
        <translation>Send to the phone every menu file, menu.cfg and their pictures that it does not have as they are here</translation>
    </message>
    <message>
        <source>Отправить на телефон...</source>
        <translation>Send to phone...</translation>
    </message>
    <message>
        <source>Отправлено байт</source>
        <translation>Bytes sent</translation>
    </message>
    <message>
        <source>Отправлено файлов: %1 (%2 байт)</source>
        <translation>Files sent: %1 (%2 bytes)</translation>
    </message>
    <message>
        <source>Отправлено: %1 → %2 (%3 байт)</source>
        <translation>Sent: %1 → %2 (%3 bytes)</translation>
    </message>
    <message>
        <source>Отправляет файлы на сопряжённый телефон по Bluetooth (служба obexd, пакет bluez-obexd):
  tavu-send [--phone АДРЕС] [--create-folders] ФАЙЛ ПУТЬ_НА_ТЕЛЕФОНЕ
  tavu-send --changed [--phone АДРЕС] [--drive ДИСК] [--program-dir ПАПКА] ПАПКА_МЕНЮ
  tavu-send --list-phones
  tavu-send --fetch [--phone АДРЕС] [--backup ПАПКА] ПАПКА_НА_ТЕЛЕФОНЕ ПАПКА_ЗДЕСЬ
  tavu-send --ls [--phone АДРЕС] ПАПКА_НА_ТЕЛЕФОНЕ
Путь на телефоне пишется с диском: \Data\ZBin\smenu\mnu\main.mnu или 0:\ZBin\smenu\mnu\main.mnu.
Код выхода: 0 - всё дошло, 1 - ошибка, 2 - неверные аргументы.</source>
        <translation>Sends files to a paired phone over Bluetooth (the service obexd, package bluez-obexd):
  tavu-send [--phone ADDRESS] [--create-folders] FILE PHONEPATH
  tavu-send --changed [--phone ADDRESS] [--drive DRIVE] [--program-dir DIR] MENUFOLDER
  tavu-send --list-phones
  tavu-send --fetch [--phone ADDRESS] [--backup DIR] PHONEFOLDER LOCALFOLDER
  tavu-send --ls [--phone ADDRESS] PHONEFOLDER
The phone path begins with the drive: \Data\ZBin\smenu\mnu\main.mnu or 0:\ZBin\smenu\mnu\main.mnu.
Exit code: 0 - everything arrived, 1 - failure, 2 - wrong arguments.</translation>
    </message>
    <message>
        <source>Отправляется: %1</source>
        <translation>Sending: %1</translation>
    </message>
    <message>
        <source>Очистить (F7)</source>
        <translation>Clear (F7)</translation>
    </message>
    <message>
        <source>Очистить буфер</source>
        <translation>Clear buffer</translation>
    </message>
    <message>
        <source>Палитра...</source>
        <translation>Palette...</translation>
    </message>
    <message>
        <source>Папка</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Папка "%1" не найдена.</source>
        <translation>Folder "%1" not found.</translation>
    </message>
    <message>
        <source>Папка для прежних версий &quot;%1&quot; не может быть внутри &quot;%2&quot;.</source>
        <translation>The folder for earlier versions &quot;%1&quot; cannot lie inside &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Папка меню (sMenu).</source>
        <translation>The menu folder (sMenu).</translation>
    </message>
    <message>
        <source>Папка на телефоне:</source>
        <translation>Folder on the phone:</translation>
    </message>
    <message>
        <source>Папка программы, в Data которой хранится, что уже отправлено (как у редактора).</source>
        <translation>The program folder whose Data keeps what was sent (as the editor's does).</translation>
    </message>
    <message>
        <source>Папка программы, в которой ищутся Data\wallpaper.jpg, .png и .bmp (по умолчанию нигде).</source>
        <translation>Program folder in which Data\wallpaper.jpg, .png and .bmp are looked for (none by default).</translation>
    </message>
    <message>
        <source>Папка с меню "Пуск" (sMenu):</source>
        <translation>"Start" menu folder (sMenu):</translation>
    </message>
    <message>
        <source>Папки %1 нет на телефоне. Создать её?</source>
        <translation>The folder %1 is not on the phone. Make it?</translation>
    </message>
    <message>
        <source>Параметр (F8)</source>
        <translation>Parameter (F8)</translation>
    </message>
    <message>
        <source>Параметр main.mnu недопустим!</source>
        <translation>The parameter main.mnu is not allowed!</translation>
    </message>
    <message>
        <source>Первый символ - хоткей</source>
        <translation>The first character is the hot key</translation>
    </message>
    <message>
        <source>Переместить вверх</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Переместить вниз</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>По размеру окна</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Подменю</source>
        <translation>Submenu</translation>
    </message>
    <message>
        <source>Показать папку телефона: тип, размер и имя, по строке на запись.</source>
        <translation>List a folder of the phone: type, size and name, one line an entry.</translation>
    </message>
    <message>
        <source>Показать сопряжённые телефоны: адрес, затем имя.</source>
        <translation>List the paired phones: address, then name.</translation>
    </message>
    <message>
        <source>Показать/скрыть</source>
        <translation>Show/hide</translation>
    </message>
    <message>
        <source>Показать/скрыть буфер</source>
        <translation>Show/hide the buffer</translation>
    </message>
    <message>
        <source>Получается: %1</source>
        <translation>Fetching: %1</translation>
    </message>
    <message>
        <source>Получение не удалось: %1</source>
        <translation>The fetch failed: %1</translation>
    </message>
    <message>
        <source>Получено байт</source>
        <translation>Bytes fetched</translation>
    </message>
    <message>
        <source>Получено файлов: %1 (%2 байт)</source>
        <translation>Files fetched: %1 (%2 bytes)</translation>
    </message>
    <message>
        <source>Получено файлов: %1 из %2</source>
        <translation>Files fetched: %1 of %2</translation>
    </message>
    <message>
        <source>Получено: %1</source>
        <translation>Fetched: %1</translation>
    </message>
    <message>
        <source>Получить</source>
        <translation>Fetch</translation>
    </message>
    <message>
        <source>Получить папку меню с телефона по Bluetooth; изменённые здесь файлы сохраняются в Data\backup</source>
        <translation>Fetch the menu folder from the phone over Bluetooth; files changed here are kept in Data\backup</translation>
    </message>
    <message>
        <source>Получить папку телефона со всем, что в ней, в папку здесь; файл, который заменяется и отличается, прежде сохраняется в папке прежних версий.</source>
        <translation>Fetch a folder of the phone with everything in it into the local folder; a file that is replaced and differs is first kept in the folder of earlier versions.</translation>
    </message>
    <message>
        <source>Получить с телефона</source>
        <translation>Fetch from the phone</translation>
    </message>
    <message>
        <source>Получить с телефона...</source>
        <translation>Fetch from the phone...</translation>
    </message>
    <message>
        <source>Пояснения к типу ссылки:</source>
        <translation>The link types:</translation>
    </message>
    <message>
        <source>Предпросмотр</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Предпросмотр в отдельном окне: увеличение, все экраны, картинка в файл (F6)</source>
        <translation>The preview in a window of its own: zoom, all screens, a picture to a file (F6)</translation>
    </message>
    <message>
        <source>Предпросмотр изображения</source>
        <translation>Picture preview</translation>
    </message>
    <message>
        <source>Предпросмотр не нарисован.</source>
        <translation>The preview is not drawn.</translation>
    </message>
    <message>
        <source>Прежняя версия сохранена: %1 → %2</source>
        <translation>Earlier version kept: %1 → %2</translation>
    </message>
    <message>
        <source>Программа копирования obexcopy.exe</source>
        <translation>The copy tool obexcopy.exe</translation>
    </message>
    <message>
        <source>Прозрачность (A):</source>
        <translation>Opacity (A):</translation>
    </message>
    <message>
        <source>Пункты меню</source>
        <translation>Menu items</translation>
    </message>
    <message>
        <source>Путь на телефоне &quot;%1&quot; не годится: %2</source>
        <translation>The phone path &quot;%1&quot; cannot be used: %2</translation>
    </message>
    <message>
        <source>Размер шрифта</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>Размер шрифта "%1": нужно целое число от 5 до 20.</source>
        <translation>Font size "%1": an integer from 5 to 20 is needed.</translation>
    </message>
    <message>
        <source>Размер шрифта в пунктах, от 5 до 20 (по умолчанию 10).</source>
        <translation>Font size in points, from 5 to 20 (10 by default).</translation>
    </message>
    <message>
        <source>Размер экрана</source>
        <translation>Screen size</translation>
    </message>
    <message>
        <source>Размер экрана "%1": возможны 130x130, 132x176 и 240x320.</source>
        <translation>Screen size "%1": 130x130, 132x176 and 240x320 are possible.</translation>
    </message>
    <message>
        <source>Размер экрана: 130x130, 132x176 или 240x320 (по умолчанию 240x320).</source>
        <translation>Screen size: 130x130, 132x176 or 240x320 (240x320 by default).</translation>
    </message>
    <message>
        <source>Редактор меню</source>
        <translation>Menu editor</translation>
    </message>
    <message>
        <source>Редактор настроек меню</source>
        <translation>Menu settings editor</translation>
    </message>
    <message>
        <source>Редактор файлов меню "Пуск" для мобильных телефонов.
Правит файлы меню (*.mnu) и menu.cfg, показывает главное меню так, как его нарисует телефон, и отправляет готовые файлы на телефон.</source>
        <translation>Editor of the "Start" menu files for mobile phones.
It edits menu files (*.mnu) and menu.cfg, shows the main menu as the phone will draw it, and sends finished files to the phone.</translation>
    </message>
    <message>
        <source>Редактор файлов меню "Пуск" мобильного телефона.</source>
        <translation>Editor of the "Start" menu files of a mobile phone.</translation>
    </message>
    <message>
        <source>Рисует предпросмотр главного меню (mnu\main.mnu и data\menu.cfg папки меню) в файл PNG размером с экран телефона, умноженный на увеличение.</source>
        <translation>Draws the preview of the main menu (the menu folder's mnu\main.mnu and data\menu.cfg) into a PNG file the size of the phone's screen times the zoom.</translation>
    </message>
    <message>
        <source>С --changed нужен один аргумент: папка меню.</source>
        <translation>With --changed one argument is needed: the menu folder.</translation>
    </message>
    <message>
        <source>Синий (B):</source>
        <translation>Blue (B):</translation>
    </message>
    <message>
        <source>Сколько пикселей экрана на пиксель телефона (Ctrl+плюс, Ctrl+минус, Ctrl+колесо мыши)</source>
        <translation>Screen pixels to a phone pixel (Ctrl+plus, Ctrl+minus, Ctrl+mouse wheel)</translation>
    </message>
    <message>
        <source>Смещение меню по У снизу</source>
        <translation>Menu offset in Y from the bottom</translation>
    </message>
    <message>
        <source>Смещение меню по Х слева</source>
        <translation>Menu offset in X from the left</translation>
    </message>
    <message>
        <source>Смещение по вертикали нижнего элемента главного меню</source>
        <translation>Vertical offset of the bottom main menu item</translation>
    </message>
    <message>
        <source>Смещение по горизонтали текста относительно левого края элемента меню</source>
        <translation>Horizontal offset of the text from the menu item's left edge</translation>
    </message>
    <message>
        <source>Смещение по горизонтали элемента главного меню</source>
        <translation>Horizontal offset of the main menu items</translation>
    </message>
    <message>
        <source>Смещение по горизонтали элемента подменю</source>
        <translation>Horizontal offset of the submenu items</translation>
    </message>
    <message>
        <source>Снимите галочку чтобы значения не стирались при добавлении</source>
        <translation>Uncheck to keep the value after adding an item</translation>
    </message>
    <message>
        <source>Соединение с телефоном...</source>
        <translation>Connecting to the phone...</translation>
    </message>
    <message>
        <source>Создавать на телефоне папки, которых нет.</source>
        <translation>Make the folders the phone does not have.</translation>
    </message>
    <message>
        <source>Сохранение</source>
        <translation>Save the menu file</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить ...\data\menu.cfg</source>
        <translation>Save ...\data\menu.cfg</translation>
    </message>
    <message>
        <source>Сохранить menu.cfg как...</source>
        <translation>Save menu.cfg as...</translation>
    </message>
    <message>
        <source>Сохранить буфер</source>
        <translation>Save buffer</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Сохранить картинку</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Сохранить картинку...</source>
        <translation>Save picture...</translation>
    </message>
    <message>
        <source>Сохранить настройки</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Сохранить то, что показано, в файл PNG при этом увеличении</source>
        <translation>Save what is shown to a PNG file at this zoom</translation>
    </message>
    <message>
        <source>Сохранить файл меню как...</source>
        <translation>Save menu file as...</translation>
    </message>
    <message>
        <source>Список ..\mnu</source>
        <translation>List of ..\mnu</translation>
    </message>
    <message>
        <source>Строка %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Способ отправки:</source>
        <translation>Send through:</translation>
    </message>
    <message>
        <source>Строки menu.cfg</source>
        <translation>Lines of menu.cfg</translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Телефон (F6)</source>
        <translation>Phone (F6)</translation>
    </message>
    <message>
        <source>Телефонов несколько, укажите один: --phone АДРЕС</source>
        <translation>There are several phones, name one: --phone ADDRESS</translation>
    </message>
    <message>
        <source>Тип ссылки</source>
        <translation>Link type</translation>
    </message>
    <message>
        <source>Увеличение</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Увеличение "%1": нужно целое число от 1 до 8.</source>
        <translation>Zoom "%1": a whole number from 1 to 8 is needed.</translation>
    </message>
    <message>
        <source>Увеличение от 1 до 8: каждый пиксель телефона становится квадратом N x N (по умолчанию 1).</source>
        <translation>Zoom from 1 to 8: each phone pixel becomes a square of N x N (1 by default).</translation>
    </message>
    <message>
        <source>Увеличение:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Удалить из буфера</source>
        <translation>Delete from buffer</translation>
    </message>
    <message>
        <source>Удалить текущий файл</source>
        <translation>Delete the current file</translation>
    </message>
    <message>
        <source>Указатель на продолжение списка вверх</source>
        <translation>Arrow: the list goes on upwards</translation>
    </message>
    <message>
        <source>Указатель на продолжение списка вниз</source>
        <translation>Arrow: the list goes on downwards</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не найден.</source>
        <translation>The file &quot;%1&quot; was not found.</translation>
    </message>
    <message>
        <source>Файл PNG, который будет записан.</source>
        <translation>The PNG file to write.</translation>
    </message>
    <message>
        <source>Файл изображения</source>
        <translation>Picture file</translation>
    </message>
    <message>
        <source>Файл меню, который откроется сразу.</source>
        <translation>A menu file to open at once.</translation>
    </message>
    <message>
        <source>Файл обоев (PNG, JPG или BMP).</source>
        <translation>Wallpaper file (PNG, JPG or BMP).</translation>
    </message>
    <message>
        <source>Файл уже существует. Заменить?</source>
        <translation>The file already exists. Replace it?</translation>
    </message>
    <message>
        <source>Файл, который отправить.</source>
        <translation>The file to send.</translation>
    </message>
    <message>
        <source>Файлы</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Файлы меню (.mnu) (*.mnu)</source>
        <translation>Menu files (.mnu) (*.mnu)</translation>
    </message>
    <message>
        <source>Фон</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Фон главного меню</source>
        <translation>Main menu background</translation>
    </message>
    <message>
        <source>Фон подменю при одном пункте</source>
        <translation>Submenu background for a single item</translation>
    </message>
    <message>
        <source>Фон элемента</source>
        <translation>Item background</translation>
    </message>
    <message>
        <source>Фон...</source>
        <translation>Colour...</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Цвет обводки</source>
        <translation>Outline colour</translation>
    </message>
    <message>
        <source>Цвет обводки выделенного элемента</source>
        <translation>Outline colour of the selected item</translation>
    </message>
    <message>
        <source>Цвет обводки выделенного элемента, открытого подменю</source>
        <translation>Outline colour of the selected item whose submenu is open</translation>
    </message>
    <message>
        <source>Цвет обводки элемента, открытого подменю</source>
        <translation>Outline colour of an item whose submenu is open</translation>
    </message>
    <message>
        <source>Цвет текста</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>Цвет текста выделенного элемента</source>
        <translation>Text colour of the selected item</translation>
    </message>
    <message>
        <source>Цвет текста выделенного элемента, открытого подменю</source>
        <translation>Text colour of the selected item whose submenu is open</translation>
    </message>
    <message>
        <source>Цвет текста элемента, открытого подменю</source>
        <translation>Text colour of an item whose submenu is open</translation>
    </message>
    <message>
        <source>Цвет фона</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Цвет фона "%1": нужны шесть шестнадцатеричных цифр RRGGBB.</source>
        <translation>Background colour "%1": six hexadecimal digits RRGGBB are needed.</translation>
    </message>
    <message>
        <source>Цвет фона RRGGBB (по умолчанию FFFF00, жёлтый).</source>
        <translation>Background colour RRGGBB (FFFF00, yellow, by default).</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Шорткаты</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Шрифт Times New Roman не установлен, пункты рисуются шрифтом </source>
        <translation>Times New Roman is not installed; the items are drawn in </translation>
    </message>
    <message>
        <source>Шрифт пунктов (по умолчанию Times New Roman).</source>
        <translation>Font of the items (Times New Roman by default).</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Экран телефона</source>
        <translation>Phone screen</translation>
    </message>
    <message>
        <source>Экраны 130x130, 132x176 и 240x320 рядом</source>
        <translation>The screens 130x130, 132x176 and 240x320 side by side</translation>
    </message>
    <message>
        <source>Энтрипоинты</source>
        <translation>Entry points</translation>
    </message>
    <message>
        <source>в нём есть &quot;.&quot;, &quot;..&quot; или &quot;/&quot;</source>
        <translation>it holds &quot;.&quot;, &quot;..&quot; or &quot;/&quot;</translation>
    </message>
    <message>
        <source>в нём нет имени файла</source>
        <translation>it names no file</translation>
    </message>
    <message>
        <source>на телефоне нет диска %1</source>
        <translation>the phone has no drive %1</translation>
    </message>
    <message>
        <source>неизвестное расширение файла (%1)</source>
        <translation>unknown file extension (%1)</translation>
    </message>
    <message>
        <source>он начинается не с диска (Data, Cache, Config или MMCard)</source>
        <translation>it does not begin with a drive (Data, Cache, Config or MMCard)</translation>
    </message>
    <message>
        <source>отправка отменена</source>
        <translation>sending was cancelled</translation>
    </message>
    <message>
        <source>папки %1 нет на телефоне</source>
        <translation>the folder %1 is not on the phone</translation>
    </message>
    <message>
        <source>папку %1 не открыть (%2)</source>
        <translation>the folder %1 cannot be opened (%2)</translation>
    </message>
    <message>
        <source>передача прервалась</source>
        <translation>the transfer broke off</translation>
    </message>
    <message>
        <source>редактор файлов меню</source>
        <translation>menu file editor</translation>
    </message>
    <message>
        <source>Проверить (F9)</source>
        <translation>Check (F9)</translation>
    </message>
    <message>
        <source>Проверить папку меню перед отправкой на телефон</source>
        <translation>Check the menu folder before sending it to the phone</translation>
    </message>
    <message>
        <source>Проверка папки меню</source>
        <translation>Menu folder check</translation>
    </message>
    <message>
        <source>Найденное</source>
        <translation>Findings</translation>
    </message>
    <message>
        <source>Важность</source>
        <translation>Severity</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Что не так</source>
        <translation>What is wrong</translation>
    </message>
    <message>
        <source>Проверить снова</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Проверка...</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>Ошибок нет.</source>
        <translation>No errors.</translation>
    </message>
    <message>
        <source>Ошибок: %1, предупреждений: %2.</source>
        <translation>Errors: %1, warnings: %2.</translation>
    </message>
    <message>
        <source>Проверяет папку меню "Пуск": файлы меню, menu.cfg и рисунки.</source>
        <translation>Checks a "Start" menu folder: the menu files, menu.cfg and the pictures.</translation>
    </message>
    <message>
        <source>Папка программы, в Data которой лежат зеркала дисков телефона (без неё пути FOLDER и FILE не проверяются).</source>
        <translation>The program folder whose Data holds the mirrors of the phone's drives (without it FOLDER and FILE paths are not checked).</translation>
    </message>
    <message>
        <source>Нужен один аргумент: папка меню.</source>
        <translation>One argument is needed: the menu folder.</translation>
    </message>
    <message>
        <source>Нет файла menu.cfg: телефон покажет меню без оформления</source>
        <translation>There is no menu.cfg: the phone will show the menu without its look</translation>
    </message>
    <message>
        <source>Ключ %1 задан ещё раз в строке %2; действует та, последняя строка</source>
        <translation>The key %1 is given again in line %2; that last line is the one that counts</translation>
    </message>
    <message>
        <source>Ключ %1 не узнаётся: строка должна начинаться с него</source>
        <translation>The key %1 is not recognised: the line must begin with it</translation>
    </message>
    <message>
        <source>Неизвестный ключ "%1"; может быть, %2?</source>
        <translation>Unknown key "%1"; perhaps %2?</translation>
    </message>
    <message>
        <source>Неизвестный ключ "%1"</source>
        <translation>Unknown key "%1"</translation>
    </message>
    <message>
        <source>В цвете "%1" не шестнадцатеричные цифры: %2</source>
        <translation>The colour "%1" holds characters that are no hexadecimal digits: %2</translation>
    </message>
    <message>
        <source>Цвет "%1" из %2 цифр вместо 8 (AABBGGRR)</source>
        <translation>The colour "%1" has %2 digits instead of 8 (AABBGGRR)</translation>
    </message>
    <message>
        <source>Прозрачность %1 больше 64 (100)</source>
        <translation>The alpha %1 is over 64 (100)</translation>
    </message>
    <message>
        <source>Смещение %1 вне экрана (от 0 до 320)</source>
        <translation>The offset %1 is off the screen (0 to 320)</translation>
    </message>
    <message>
        <source>Рисунок "%1" лежит вне папки меню</source>
        <translation>The picture "%1" lies outside the menu folder</translation>
    </message>
    <message>
        <source>Нет рисунка "%1"</source>
        <translation>The picture "%1" is missing</translation>
    </message>
    <message>
        <source>Рисунок телефона "%1" (.gpf) остановит предпросмотр</source>
        <translation>The phone picture "%1" (.gpf) will stop the preview</translation>
    </message>
    <message>
        <source>Рисунок "%1" не прочитать: %2</source>
        <translation>The picture "%1" cannot be read: %2</translation>
    </message>
    <message>
        <source>предпросмотр не показывает файлы %1</source>
        <translation>the preview does not show %1 files</translation>
    </message>
    <message>
        <source>служба Bluetooth (bluetoothd) не отвечает: установите пакет bluez и включите Bluetooth</source>
        <translation>the Bluetooth service (bluetoothd) does not answer: install the package bluez and switch Bluetooth on</translation>
    </message>
    <message>
        <source>служба Bluetooth (obexd) остановилась</source>
        <translation>the Bluetooth service (obexd) stopped</translation>
    </message>
    <message>
        <source>служба Bluetooth для передачи файлов (obexd) не отвечает. Установите пакет bluez-obexd и запустите её: systemctl --user start obex</source>
        <translation>the Bluetooth file transfer service (obexd) does not answer. Install the package bluez-obexd and start it: systemctl --user start obex</translation>
    </message>
    <message>
        <source>телефон %1 не отвечает: включите на нём Bluetooth и держите его рядом (%2)</source>
        <translation>the phone %1 does not answer: switch its Bluetooth on and keep it near (%2)</translation>
    </message>
    <message>
        <source>телефон %1 отказал в соединении (%2)</source>
        <translation>the phone %1 refused the connection (%2)</translation>
    </message>
    <message>
        <source>телефон не открыл папку %1 (%2)</source>
        <translation>the phone did not open the folder %1 (%2)</translation>
    </message>
    <message>
        <source>телефон не создал папку %1 (%2)</source>
        <translation>the phone did not make the folder %1 (%2)</translation>
    </message>
    <message>
        <source>это не обычный файл, а канал или устройство</source>
        <translation>it is no regular file but a pipe or a device</translation>
    </message>
    <message>
        <source>это не рисунок %1</source>
        <translation>this is not a %1 picture</translation>
    </message>
    <message>
        <source>Нет главного меню main.mnu</source>
        <translation>The main menu main.mnu is missing</translation>
    </message>
    <message>
        <source>В главном меню %1 пунктов: курсор доходит только до 256-го</source>
        <translation>The main menu has %1 items: the cursor reaches only the 256th</translation>
    </message>
    <message>
        <source>Это меню не открывается ни из главного меню, ни из его подменю</source>
        <translation>This menu is opened neither from the main menu nor from its submenus</translation>
    </message>
    <message>
        <source>Название длиннее 30 символов (%1)</source>
        <translation>The name is longer than 30 characters (%1)</translation>
    </message>
    <message>
        <source>В строке меньше трёх "|": нужны название|иконка|тип|параметр</source>
        <translation>The line has fewer than three "|": name|icon|type|parameter are needed</translation>
    </message>
    <message>
        <source>Неизвестный тип ссылки "%1"</source>
        <translation>Unknown link type "%1"</translation>
    </message>
    <message>
        <source>Номер иконки "%1" не шестнадцатеричный</source>
        <translation>The icon number "%1" is not hexadecimal</translation>
    </message>
    <message>
        <source>У ROOTMENU нет параметра; "%1" будет отброшен</source>
        <translation>ROOTMENU takes no parameter; "%1" will be dropped</translation>
    </message>
    <message>
        <source>Нет подменю "%1" в папке mnu</source>
        <translation>The submenu "%1" is not in the mnu folder</translation>
    </message>
    <message>
        <source>%1: "%2" не шестнадцатеричный адрес</source>
        <translation>%1: "%2" is not a hexadecimal address</translation>
    </message>
    <message>
        <source>%1: %2 аргументов, а можно не больше четырёх</source>
        <translation>%1: %2 arguments, while four at most are allowed</translation>
    </message>
    <message>
        <source>%1: аргумент "%2" должен быть #число, Sстрока или Wстрока</source>
        <translation>%1: the argument "%2" must be #number, Sstring or Wstring</translation>
    </message>
    <message>
        <source>Нет файла entrypoints.txt, в котором телефон ищет "%1"</source>
        <translation>There is no entrypoints.txt, where the phone looks up "%1"</translation>
    </message>
    <message>
        <source>Точки входа "%1" нет в entrypoints.txt</source>
        <translation>The entry point "%1" is not in entrypoints.txt</translation>
    </message>
    <message>
        <source>"%1" не путь на телефоне (цифра диска, ":\" и папки)</source>
        <translation>"%1" is not a path on the phone (drive digit, ":\" and folders)</translation>
    </message>
    <message>
        <source>Папки "%1" нет в зеркале телефона</source>
        <translation>The folder "%1" is not in the phone mirror</translation>
    </message>
    <message>
        <source>Файла "%1" нет в зеркале телефона</source>
        <translation>The file "%1" is not in the phone mirror</translation>
    </message>
    <message>
        <source>Путь "%1" ведёт за пределы диска телефона</source>
        <translation>The path "%1" leads out of the phone drive</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>error</translation>
    </message>
    <message>
        <source>предупреждение</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>&amp;1 Вырезать</source>
        <translation>&amp;1 Cut</translation>
    </message>
    <message>
        <source>&amp;2 Копировать</source>
        <translation>&amp;2 Copy</translation>
    </message>
    <message>
        <source>&amp;3 Вставить</source>
        <translation>&amp;3 Paste</translation>
    </message>
    <message>
        <source>&amp;4 Удалить</source>
        <translation>&amp;4 Delete</translation>
    </message>
    <message>
        <source>&amp;5 Выделить все</source>
        <translation>&amp;5 Select all</translation>
    </message>
    <message>
        <source>Выбор иконки</source>
        <translation>Choose an icon</translation>
    </message>
    <message>
        <source>Выбор подменю</source>
        <translation>Choose a submenu</translation>
    </message>
    <message>
        <source>Выбор изображения</source>
        <translation>Choose a picture</translation>
    </message>
    <message>
        <source>Предпросмотр </source>
        <translation>Preview </translation>
    </message>
    <message>
        <source>&amp;6 Обзор...</source>
        <translation>&amp;6 Browse...</translation>
    </message>
    <message>
        <source>&amp;1 Добавить</source>
        <translation>&amp;1 Add</translation>
    </message>
    <message>
        <source>&amp;2 Изменить</source>
        <translation>&amp;2 Change</translation>
    </message>
    <message>
        <source>&amp;C Очистить</source>
        <translation>&amp;C Clear</translation>
    </message>
    <message>
        <source>&amp;6 Тип ссылки...</source>
        <translation>&amp;6 Link type...</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>&amp;4 Отправить на телефон...</source>
        <translation>&amp;4 Send to the phone...</translation>
    </message>
    <message>
        <source>&amp;7 Отправить на телефон...</source>
        <translation>&amp;7 Send to the phone...</translation>
    </message>
    <message>
        <source>Не удаётся запустить "%1":
%2</source>
        <translation>Cannot start "%1":
%2</translation>
    </message>
    <message>
        <source>файл &quot;%1&quot; не заменить: %2</source>
        <translation>the file &quot;%1&quot; cannot be replaced: %2</translation>
    </message>
    <message>
        <source>файл не найден.</source>
        <translation>the file is not found.</translation>
    </message>
    <message>
        <source>это программа Windows, а wine не установлен.</source>
        <translation>it is a Windows program and wine is not installed.</translation>
    </message>
    <message>
        <source>Отправить в</source>
        <translation>Send to</translation>
    </message>
    <message>
        <source>Выберите диск:</source>
        <translation>Choose the drive:</translation>
    </message>
    <message>
        <source>Укажите путь:</source>
        <translation>Give the folder:</translation>
    </message>
    <message>
        <source>Обзор</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Файл:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Левая софт-клавиша</source>
        <translation>Left soft key</translation>
    </message>
    <message>
        <source>Вызов (зеленая кнопка)</source>
        <translation>Call (green key)</translation>
    </message>
    <message>
        <source>Влево</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Случайная цифр. клавиша</source>
        <translation>Random digit key</translation>
    </message>
    <message>
        <source>Длинное нажатие</source>
        <translation>Long press</translation>
    </message>
    <message>
        <source>Ждать события</source>
        <translation>Wait for an event</translation>
    </message>
    <message>
        <source>Правая софт-клавиша</source>
        <translation>Right soft key</translation>
    </message>
    <message>
        <source>Отбой</source>
        <translation>End call</translation>
    </message>
    <message>
        <source>Вправо</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Кнопка Интернет</source>
        <translation>Internet key</translation>
    </message>
    <message>
        <source>Пауза 1 секунда</source>
        <translation>Pause 1 second</translation>
    </message>
    <message>
        <source>Пауза 0,2 сек</source>
        <translation>Pause 0.2 s</translation>
    </message>
    <message>
        <source>Вверх</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Подтверждение (ENTER)</source>
        <translation>Confirm (ENTER)</translation>
    </message>
    <message>
        <source>Вниз</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Нет клавиши</source>
        <translation>No key</translation>
    </message>
    <message>
        <source>Ввод эмуляции клавиш</source>
        <translation>Key sequence</translation>
    </message>
    <message>
        <source>Коды клавиш</source>
        <translation>Key codes</translation>
    </message>
    <message>
        <source>Диск телефона</source>
        <translation>Phone drive</translation>
    </message>
    <message>
        <source>Карта памяти</source>
        <translation>Memory card</translation>
    </message>
    <message>
        <source>Папки телефона</source>
        <translation>Phone folders</translation>
    </message>
    <message>
        <source>Выбор файла</source>
        <translation>Choose a file</translation>
    </message>
    <message>
        <source>Выбор папки</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Тип платформы:</source>
        <translation>Platform:</translation>
    </message>
    <message>
        <source>Что получено</source>
        <translation>What was fetched</translation>
    </message>
    <message>
        <source>Шорткат: </source>
        <translation>Shortcut: </translation>
    </message>
    <message>
        <source>Переместить</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Отменить изменение (Ctrl+Z)</source>
        <translation>Undo the change (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Вернуть изменение (Ctrl+Shift+Z)</source>
        <translation>Redo the change (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>С --fetch нужны два аргумента: папка на телефоне и папка здесь.</source>
        <translation>--fetch needs two arguments: the folder on the phone and the local folder.</translation>
    </message>
    <message>
        <source>С --ls нужен один аргумент: папка на телефоне.</source>
        <translation>--ls needs one argument: the folder on the phone.</translation>
    </message>
    <message>
        <source>Телефон:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Телефон: %1</source>
        <translation>Phone: %1</translation>
    </message>
    <message>
        <source>Файл %1 изменён на диске и перечитан</source>
        <translation>The file %1 changed on disk and was read again</translation>
    </message>
    <message>
        <source>Файл %1 удалён с диска; его строки остаются в редакторе</source>
        <translation>The file %1 was deleted from the disk; its lines stay in the editor</translation>
    </message>
    <message>
        <source>Файл %1 изменён на диске. Перечитать его? Несохранённые изменения будут потеряны.</source>
        <translation>The file %1 changed on disk. Read it again? Unsaved changes will be lost.</translation>
    </message>
    <message>
        <source>Чтение папки телефона...</source>
        <translation>Reading the phone's folder...</translation>
    </message>
    <message>
        <source>папку &quot;%1&quot; не создать</source>
        <translation>the folder &quot;%1&quot; cannot be made</translation>
    </message>
    <message>
        <source>папку %1 не прочитать (%2)</source>
        <translation>the folder %1 cannot be read (%2)</translation>
    </message>
    <message>
        <source>папку не создать</source>
        <translation>the folder cannot be made</translation>
    </message>
    <message>
        <source>получение отменено</source>
        <translation>the fetch was cancelled</translation>
    </message>
    <message>
        <source>прежняя версия не сохранена в &quot;%1&quot;, файл оставлен как был%2</source>
        <translation>the earlier version could not be kept in &quot;%1&quot;, the file is left as it was%2</translation>
    </message>
    <message>
        <source>соединения с телефоном нет</source>
        <translation>there is no connection to the phone</translation>
    </message>
    <message>
        <source>телефон ещё занят</source>
        <translation>the phone is still busy</translation>
    </message>
    <message>
        <source>телефон не отвечает (%1)</source>
        <translation>the phone does not answer (%1)</translation>
    </message>
    <message>
        <source>№ строки</source>
        <translation>Line</translation>
    </message>
</context>
</TS>
