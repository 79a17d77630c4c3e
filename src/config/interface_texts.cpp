/*
 * Builds the built-in Russian catalogue of interface texts once and offers lookups into its lists
 * that return an empty text instead of failing on a bad index. MakeBuiltIn fills every member of
 * InterfaceTexts and copies some lists from the section files' own item lists, so those texts are
 * written in one place. The first call of BuiltInInterfaceTexts runs it and keeps the result for
 * the program's life. Callers look up many lists by position, so their order is part of what they
 * rely on.
 */
#include "config/interface_texts.h"

#include "config/clock_section.h"
#include "config/input_section.h"
#include "config/output_reaction_texts.h"
#include "config/output_section.h"
#include "config/translatable.h"

namespace krx {
namespace {

// Several lists are finished by loops, and their lengths must stay as the header gives them, since
// callers index them.
InterfaceTexts MakeBuiltIn() {
    InterfaceTexts t;
    t.armStates = {"ОХРАНА", "НАБЛЮДЕНИЕ", "ЗАЩИТА", "Смена режима"};
    t.outputNames = {"Реле 1",  "Реле 2",  "Выход 1", "Выход 2",
                     "Выход 3", "Выход 4", "Выход 5"};
    t.outputActions = {"Нет реакции", "Включить", "Выключить"};
    // Three fixed actions followed by scenarios 1 to 14 give the 17 entries.
    for (int i = 1; i <= 14; ++i) t.outputActions.push_back("сценарий " + std::to_string(i));
    t.scenarioActions = {"Нет действия", "Перейти в реж. Охрана", "Перейти в реж. Наблюдение",
                         "Управление Реле 1", "Управление Реле 2"};
    // Five fixed actions followed by outputs 1 to 5 give the 10 entries.
    for (int i = 1; i <= 5; ++i) t.scenarioActions.push_back("Управление Выходом " + std::to_string(i));
    t.indicatorFunctions = {
        "Показывать состояние входов 1-8 на индикаторах In1-In8",
        "Показывать уровень GSM сигнала на индикаторах In1-In8",
        "Показывать состояние входов 9-16 на индикаторах In1-In8",
        "Показывать состояние входов на индикаторах In1-In4",
        "Показывать уровень GSM сигнала на индикаторах In1-In4",
        "Показывать состояние выходов на индикаторах In1-In4",
        "Показывать информацию попеременно",
        "Установлена плата расширенной индикации",
    };
    // Two forms of one word: index 0 is for relays and index 1 for outputs, the same order as
    // sourceListHeadings.
    t.permissionWords = {"Разрешено", "Разрешен"};
    t.sourceListHeadings = {
        " События воздействующие на это реле [Вкладка | Воздействие | Событие] ",
        " События воздействующие на этот выход [Вкладка | Воздействие | Событие] ",
    };
    // Indexed by GSM state code. The twelfth entry stands for any unknown code, so a new state
    // must go before it.
    t.gsmStates = {
        "Инициализация модема",
        "Сервисный режим, обновление микропрограммы GSM модуля",
        "Основное питание отсутствует, регистрация в сети GSM невозможна",
        "SIM карта не установлена",
        "SIM карта неисправна или отсутствует",
        "Не верный PIN-код",
        "SIM карта заблокирована, требуется PUK-код",
        "PIN-код принят",
        "Зарегистрирован в домашней сети",
        "Регистрация в процессе...",
        "Зарегистрирован в роуменге",
        "Неизвестное состояние GSM модуля",
    };
    // Each position is a message index the jobs use, so entries may only be appended. The first
    // and fourth entries end in a blank so text can follow them, and the last entry is two
    // literals joined into one.
    t.transferMessages = {
        "Невозможно открыть ",
        "Идентификация...",
        "Передача данных в память контроллера...",
        "Ошибка порта ",
        "Чтение данных из памяти контроллера...",
        "Программирование завершено успешно",
        "Ошибка, найдены несоответствия в данных",
        "Данные считаны",
        "Данные в памяти контроллера аналогичны текущим",
        "Данные в памяти контроллера отличаются от текущих",
        "Версия устройства считана",
        "Данные переданы",
        "Перезагрузка устройства инициированна",
        "Нет корректного ответа от устройства",
        "Нет ответа от устройства",
        "Ошибка передачи данных, код 1",
        "Ошибка передачи данных, код 2",
        "Ошибка передачи данных, код 3",
        "Внутренняя ошибка взаимодействия с FLASH памятью",
        "Взаимодействие запрещено без указания пароля, команды чтения/записи и ряд управляющих "
        "команд не могут быть выполнены",
    };
    t.portOpenError =
        "Не возможно открыть указанный COM порт, возможно он занят другим приложением.";
    t.portDialogCaption = "Выбор COM порта";
    t.aboutForVersion = "для версии устройства";
    t.aboutCaption = "О программе";
    // Positional, in ScenarioGridWords member order: header, scenario, cyclic, high, low.
    t.scenarioGrid = {"Форма сигнала", "Сценарий №", "ЦИКЛ", "ВЫС", "НИЗ"};
    t.keyTable = {"Ключ с кодом: ", ", уже внесен в таблицу", "Вся память использована"};
    t.armInModeOnOutput = "Отображать режим (ОХРАНА/НАБЛЮДЕНИЕ) на выходе ";
    // In ClockCheckTexts member order: the title, then day, month, year, hour and minute.
    t.clockCheck = {"Установка времени и даты",  "Не верно установлено число",
                    "Не верно установлен месяц", "Не верно установлен год",
                    "Не верно установлены часы", "Не верно установлены минуты"};
    t.imeiClipboardPrefix = "IMEI: ";
    t.boardTemperatureCaption = "Текущее значение";
    // The report's headings and the words values are told in: no line of the
    // language file has them; the window and krxctl translate them.
    t.report = {QT_TRANSLATE_NOOP("ConfigTexts", "Отчёт о конфигурации"),
                QT_TRANSLATE_NOOP("ConfigTexts", "Составлен"),
                QT_TRANSLATE_NOOP("ConfigTexts", "Идентификация контроллера"),
                {QT_TRANSLATE_NOOP("ConfigTexts", "Устройство"), QT_TRANSLATE_NOOP("ConfigTexts", "Модификация"),
                 QT_TRANSLATE_NOOP("ConfigTexts", "Версия аппаратуры"), QT_TRANSLATE_NOOP("ConfigTexts", "Версия ПО"),
                 QT_TRANSLATE_NOOP("ConfigTexts", "Версия загрузчика"),
                 QT_TRANSLATE_NOOP("ConfigTexts", "Дата производства"), "IMEI",
                 QT_TRANSLATE_NOOP("ConfigTexts", "Уникальный номер")},
                QT_TRANSLATE_NOOP("ConfigTexts", "Телефоны соединений"),
                QT_TRANSLATE_NOOP("ConfigTexts", "Соединение"),
                QT_TRANSLATE_NOOP("ConfigTexts", "Телефон"),
                QT_TRANSLATE_NOOP("ConfigTexts", "Голосовое оповещение"),
                QT_TRANSLATE_NOOP("ConfigTexts", "SMS оповещение"),
                QT_TRANSLATE_NOOP("ConfigTexts", "Планировщик задач"),
                QT_TRANSLATE_NOOP("ConfigTexts", "Сценарии управления"),
                QT_TRANSLATE_NOOP("ConfigTexts", "повторяется бесконечно"),
                QT_TRANSLATE_NOOP("ConfigTexts", "выполняется один раз"),
                QT_TRANSLATE_NOOP("ConfigTexts", "повторяется %1 раз"),
                QT_TRANSLATE_NOOP("ConfigTexts", "Под каждым шагом указана его длительность в секундах."),
                QT_TRANSLATE_NOOP("ConfigTexts", "Источники воздействия на реле и выходы"),
                QT_TRANSLATE_NOOP("ConfigTexts", "ничто не воздействует"),
                QT_TRANSLATE_NOOP("ConfigTexts", "Параметры разделов"),
                QT_TRANSLATE_NOOP("ConfigTexts", "Параметр"),
                QT_TRANSLATE_NOOP("ConfigTexts", "Значение")};
    // The order must follow SettingValueWords member by member: yes, no, no choice, the no-setting
    // section, byte, the two column words, and the text for equal configurations.
    t.valueWords = {QT_TRANSLATE_NOOP("ConfigTexts", "да"),
                    QT_TRANSLATE_NOOP("ConfigTexts", "нет"),
                    QT_TRANSLATE_NOOP("ConfigTexts", "нет выбора"),
                    QT_TRANSLATE_NOOP("ConfigTexts", "Байты вне настроек"),
                    QT_TRANSLATE_NOOP("ConfigTexts", "байт"),
                    QT_TRANSLATE_NOOP("ConfigTexts", "В контроллере"),
                    QT_TRANSLATE_NOOP("ConfigTexts", "В копии"),
                    QT_TRANSLATE_NOOP("ConfigTexts", "Конфигурации совпадают.")};

    // Node order fixes each node's index, which SectionNodeTextOf reads through SectionId, so
    // reordering or inserting a node changes the text of every later section. Level 0 is the root,
    // 1 a group and 2 an item; the pushes below make 30 nodes.
    t.sectionTree = {{0, "GSM контроллер"}, {1, "Общие параметры соединений"}};
    // Eight connection nodes, at indexes 2 to 9.
    for (int i = 1; i <= 8; ++i) t.sectionTree.push_back({2, "Соединение " + std::to_string(i)});
    t.sectionTree.push_back({1, "Часы, планировщик задач"});
    t.sectionTree.push_back({1, "Питание, температура, индикация, контроль вскрытия"});
    t.sectionTree.push_back({1, "Вход [Arm In]"});
    t.sectionTree.push_back({1, "Входы"});
    // Four input nodes, placed under "Входы".
    for (int i = 1; i <= 4; ++i) t.sectionTree.push_back({2, "Вход " + std::to_string(i)});
    t.sectionTree.push_back({1, "Выходы"});
    // The outputs group holds two relay nodes and two output nodes, followed by the scenarios
    // node.
    t.sectionTree.push_back({2, "Реле 1"});
    t.sectionTree.push_back({2, "Реле 2"});
    t.sectionTree.push_back({2, "Выход 1"});
    t.sectionTree.push_back({2, "Выход 2"});
    t.sectionTree.push_back({2, "Сценарии управления"});
    // The nodes the language file has no line for; the window translates them.
    t.sectionTree.push_back({1, QT_TRANSLATE_NOOP("ConfigTexts", "Профили")});
    // Four profile nodes, marked for translation like their group.
    for (const char* profile : {QT_TRANSLATE_NOOP("ConfigTexts", "Профиль 1"), QT_TRANSLATE_NOOP("ConfigTexts", "Профиль 2"),
                                QT_TRANSLATE_NOOP("ConfigTexts", "Профиль 3"), QT_TRANSLATE_NOOP("ConfigTexts", "Профиль 4")})
        t.sectionTree.push_back({2, profile});
    t.sectionTree.push_back({1, QT_TRANSLATE_NOOP("ConfigTexts", "Системные параметры")});
    // Copied from the section files' lists, so these texts have a single written source.
    // OutputReactionTexts is called twice here and must return the same list both times, because
    // begin and end must come from one container.
    t.reactionItems.assign(OutputReactionTexts().begin(), OutputReactionTexts().end());
    t.infoOutputCaptions = {"Р1", "Р2", "Вых.1", "Вых.2", "Вых.3", "Вых.4", "Вых.5"};
    t.timeZones.assign(TimeZoneItems().begin(), TimeZoneItems().end());
    // Only the text of the first switching type is taken.
    t.commTypeLevel = CommTypeItems()[0];
    // In NameSuggestions member order: sensor, sensor state, output, output state.
    t.nameSuggestions = {{SensNameSuggestions().begin(), SensNameSuggestions().end()},
                         {SensStateSuggestions().begin(), SensStateSuggestions().end()},
                         {ReleNameSuggestions().begin(), ReleNameSuggestions().end()},
                         {ReleStateNameSuggestions().begin(), ReleStateNameSuggestions().end()}};
    return t;
}

}  // namespace

// The catalogue is built on the first call; the language initialises a local static once, even
// with concurrent callers. Later calls return the same object.
const InterfaceTexts& BuiltInInterfaceTexts() {
    static const InterfaceTexts kTexts = MakeBuiltIn();
    return kTexts;
}

// A negative or too large index gets a reference to a shared empty string. A valid index gets a
// reference into `list`, usable only while the list is unchanged.
const std::string& TextAt(const std::vector<std::string>& list, int index) {
    static const std::string kEmpty;
    if (index < 0 || index >= static_cast<int>(list.size())) return kEmpty;
    return list[static_cast<std::size_t>(index)];
}

// An invalid SectionId, or one past the end of the tree, gives the empty text; otherwise the text
// of the node at the section's index is returned.
const std::string& SectionNodeTextOf(const InterfaceTexts& texts, SectionId section) {
    static const std::string kEmpty;
    if (!section.isValid() || section.index() >= static_cast<int>(texts.sectionTree.size())) {
        return kEmpty;
    }
    return texts.sectionTree[static_cast<std::size_t>(section.index())].text;
}

}  // namespace krx
