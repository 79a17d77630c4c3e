<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ArmInPanel</name>
    <message>
        <source>Вход [Arm In]</source>
        <translation>Input [Arm In]</translation>
    </message>
    <message>
        <source> Режим работы входа </source>
        <translation> Input mode </translation>
    </message>
    <message>
        <source>Задержка взвода после поступления активного уровня, С</source>
        <translation>Arming delay after the active level, s</translation>
    </message>
    <message>
        <source>Переход в режим ОХРАНА </source>
        <translation> Switch to ARMED </translation>
    </message>
    <message>
        <source>Реле 1</source>
        <translation>Relay 1</translation>
    </message>
    <message>
        <source>Реле 2</source>
        <translation>Relay 2</translation>
    </message>
    <message>
        <source>Выход 1</source>
        <translation>Output 1</translation>
    </message>
    <message>
        <source>Выход 2</source>
        <translation>Output 2</translation>
    </message>
    <message>
        <source>Выход 3</source>
        <translation>Output 3</translation>
    </message>
    <message>
        <source>Выход 4</source>
        <translation>Output 4</translation>
    </message>
    <message>
        <source>Выход 5</source>
        <translation>Output 5</translation>
    </message>
    <message>
        <source> Переход в НАБЛЮДЕНИЕ </source>
        <translation> Switch to DISARMED </translation>
    </message>
    <message>
        <source> Начат обратный отсчет </source>
        <translation> Countdown started </translation>
    </message>
    <message>
        <source> Переход в режим ЗАЩИТА </source>
        <translation> Switch to PROTECTED </translation>
    </message>
    <message>
        <source> В режиме ЗАЩИТА контролируются следующие входы </source>
        <translation> Inputs watched while PROTECTED </translation>
    </message>
    <message>
        <source>Вх. 1</source>
        <translation>In 1</translation>
    </message>
    <message>
        <source>Вх. 2</source>
        <translation>In 2</translation>
    </message>
    <message>
        <source>Вх. 3</source>
        <translation>In 3</translation>
    </message>
    <message>
        <source>Вх. 4</source>
        <translation>In 4</translation>
    </message>
    <message>
        <source>Вх. 5</source>
        <translation>In 5</translation>
    </message>
    <message>
        <source>Вх. 6</source>
        <translation>In 6</translation>
    </message>
    <message>
        <source>Вх. 7</source>
        <translation>In 7</translation>
    </message>
    <message>
        <source>Вх. 8</source>
        <translation>In 8</translation>
    </message>
    <message>
        <source>Периметры</source>
        <translation>Perimeters</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Калибровка входа</source>
        <translation>Input calibration</translation>
    </message>
    <message>
        <source>Введите желаемое значение </source>
        <translation>Enter the wanted value </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ClearConfigDialog</name>
    <message>
        <source>Сброс конфигурации</source>
        <translation>Configuration reset</translation>
    </message>
    <message>
        <source>Через указанное время будет произведен сброс параметров конфигурации к заводским, пароль защиты конфигурации будет сброшен. Не отключайте контроллер от PC, связь не должна прерываться, иначе процедуру сброса придется повторить сначала.</source>
        <translation>After the time shown the configuration will be reset to the factory settings and the configuration password will be cleared. Do not disconnect the controller from the PC: if the link is broken, the reset has to be started again.</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ClockPanel</name>
    <message>
        <source> Текущее время и дата </source>
        <translation> Current date and time </translation>
    </message>
    <message>
        <source>Время контроллера</source>
        <translation>Controller time</translation>
    </message>
    <message>
        <source>Установить</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Время компьютера</source>
        <translation>Computer time</translation>
    </message>
    <message>
        <source>Синхро.</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Часовой пояс</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Автоматический переход на летнее время и обратно</source>
        <translation>Switch to and from daylight saving time</translation>
    </message>
    <message>
        <source> Состав информационного сообщения </source>
        <translation> Contents of the info message </translation>
    </message>
    <message>
        <source>Вх. 1</source>
        <translation>In 1</translation>
    </message>
    <message>
        <source>Вх. 2</source>
        <translation>In 2</translation>
    </message>
    <message>
        <source>Вх. 3</source>
        <translation>In 3</translation>
    </message>
    <message>
        <source>Вх. 4</source>
        <translation>In 4</translation>
    </message>
    <message>
        <source>Р1</source>
        <translation>Relay 1</translation>
    </message>
    <message>
        <source>Р2</source>
        <translation>Relay 2</translation>
    </message>
    <message>
        <source>Вых.1</source>
        <translation>Output 1</translation>
    </message>
    <message>
        <source>Вых.2</source>
        <translation>Output 2</translation>
    </message>
    <message>
        <source>Вх. 5</source>
        <translation>In 5</translation>
    </message>
    <message>
        <source>Вх. 6</source>
        <translation>In 6</translation>
    </message>
    <message>
        <source>Вх. 7</source>
        <translation>In 7</translation>
    </message>
    <message>
        <source>Вх. 8</source>
        <translation>In 8</translation>
    </message>
    <message>
        <source>Вх. 9</source>
        <translation>In 9</translation>
    </message>
    <message>
        <source>Вх. 10</source>
        <translation>In 10</translation>
    </message>
    <message>
        <source>Вх. 11</source>
        <translation>In 11</translation>
    </message>
    <message>
        <source>Вх. 12</source>
        <translation>In 12</translation>
    </message>
    <message>
        <source>Вх. 13</source>
        <translation>In 13</translation>
    </message>
    <message>
        <source>Вх. 14</source>
        <translation>In 14</translation>
    </message>
    <message>
        <source>Вх. 15</source>
        <translation>In 15</translation>
    </message>
    <message>
        <source>Вх. 16</source>
        <translation>In 16</translation>
    </message>
    <message>
        <source>Вых.3</source>
        <translation>Output 3</translation>
    </message>
    <message>
        <source>Вых.4</source>
        <translation>Output 4</translation>
    </message>
    <message>
        <source>Вых.5</source>
        <translation>Output 5</translation>
    </message>
    <message>
        <source> Планировщик задач </source>
        <translation> Task scheduler </translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Различия конфигураций</source>
        <translation>Configuration differences</translation>
    </message>
    <message>
        <source>Двойной щелчок по строке открывает ее раздел.</source>
        <translation>Double-click a row to open its section.</translation>
    </message>
    <message>
        <source>Раздел</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>В редакторе</source>
        <translation>In the editor</translation>
    </message>
    <message>
        <source>В контроллере</source>
        <translation>In the controller</translation>
    </message>
    <message>
        <source>Взять значения контроллера</source>
        <translation>Take the controller&apos;s values</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ConfigTexts</name>
    <message>
        <source>Смена режима ОХРАНА/НАБЛЮДЕНИЕ импульсом</source>
        <translation>ARMED/DISARMED changed by a pulse</translation>
    </message>
    <message>
        <source>Замыкание входа - ОХРАНА, размыкание - НАБЛЮДЕНИЕ</source>
        <translation>Input closed: ARMED, open: DISARMED</translation>
    </message>
    <message>
        <source>Смена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory</source>
        <translation>ARMED/DISARMED changed by TouchMemory</translation>
    </message>
    <message>
        <source>ОХРАНА/НАБЛЮД. - TM, ЗАЩИТА/НАБЛЮД. - импульс</source>
        <translation>ARMED/DISARMED by TM, PROTECTION/DISARMED by a pulse</translation>
    </message>
    <message>
        <source>ОХРАНА/НАБЛЮДЕНИЕ - TM, ОХРАНА - импульс</source>
        <translation>ARMED/DISARMED by TM, ARMED by a pulse</translation>
    </message>
    <message>
        <source>Не применять профиль</source>
        <translation>Apply no profile</translation>
    </message>
    <message>
        <source>Применить профиль 1</source>
        <translation>Apply profile 1</translation>
    </message>
    <message>
        <source>Применить профиль 2</source>
        <translation>Apply profile 2</translation>
    </message>
    <message>
        <source>Применить профиль 3</source>
        <translation>Apply profile 3</translation>
    </message>
    <message>
        <source>Применить профиль 4</source>
        <translation>Apply profile 4</translation>
    </message>
    <message>
        <source>Применить профиль 5</source>
        <translation>Apply profile 5</translation>
    </message>
    <message>
        <source>Применить профиль 6</source>
        <translation>Apply profile 6</translation>
    </message>
    <message>
        <source>Применить профиль 7</source>
        <translation>Apply profile 7</translation>
    </message>
    <message>
        <source>Применить профиль 8</source>
        <translation>Apply profile 8</translation>
    </message>
    <message>
        <source>Профили</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>Профиль 1</source>
        <translation>Profile 1</translation>
    </message>
    <message>
        <source>Профиль 2</source>
        <translation>Profile 2</translation>
    </message>
    <message>
        <source>Профиль 3</source>
        <translation>Profile 3</translation>
    </message>
    <message>
        <source>Профиль 4</source>
        <translation>Profile 4</translation>
    </message>
    <message>
        <source>Системные параметры</source>
        <translation>System parameters</translation>
    </message>
    <message>
        <source>Отчёт о конфигурации</source>
        <translation>Configuration report</translation>
    </message>
    <message>
        <source>Составлен</source>
        <translation>Made</translation>
    </message>
    <message>
        <source>Идентификация контроллера</source>
        <translation>Controller identification</translation>
    </message>
    <message>
        <source>Устройство</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Модификация</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Версия аппаратуры</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <source>Версия ПО</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Версия загрузчика</source>
        <translation>Boot loader version</translation>
    </message>
    <message>
        <source>Дата производства</source>
        <translation>Production date</translation>
    </message>
    <message>
        <source>Уникальный номер</source>
        <translation>Unique number</translation>
    </message>
    <message>
        <source>Телефоны соединений</source>
        <translation>Connection phones</translation>
    </message>
    <message>
        <source>Соединение</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Голосовое оповещение</source>
        <translation>Voice notification</translation>
    </message>
    <message>
        <source>SMS оповещение</source>
        <translation>SMS notification</translation>
    </message>
    <message>
        <source>Планировщик задач</source>
        <translation>Task scheduler</translation>
    </message>
    <message>
        <source>Сценарии управления</source>
        <translation>Control scenarios</translation>
    </message>
    <message>
        <source>повторяется бесконечно</source>
        <translation>repeats endlessly</translation>
    </message>
    <message>
        <source>выполняется один раз</source>
        <translation>runs once</translation>
    </message>
    <message>
        <source>повторяется %1 раз</source>
        <translation>repeats %1 times</translation>
    </message>
    <message>
        <source>Под каждым шагом указана его длительность в секундах.</source>
        <translation>Under each step is its duration in seconds.</translation>
    </message>
    <message>
        <source>Источники воздействия на реле и выходы</source>
        <translation>What acts on the relays and outputs</translation>
    </message>
    <message>
        <source>ничто не воздействует</source>
        <translation>nothing acts on it</translation>
    </message>
    <message>
        <source>Параметры разделов</source>
        <translation>Settings by section</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>нет выбора</source>
        <translation>no choice</translation>
    </message>
    <message>
        <source>Байты вне настроек</source>
        <translation>Bytes outside the settings</translation>
    </message>
    <message>
        <source>байт</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>В контроллере</source>
        <translation>In the controller</translation>
    </message>
    <message>
        <source>В копии</source>
        <translation>In the copy</translation>
    </message>
    <message>
        <source>Конфигурации совпадают.</source>
        <translation>The configurations are the same.</translation>
    </message>
    <message>
        <source>не отмечен</source>
        <translation>not ticked</translation>
    </message>
    <message>
        <source>отмечен</source>
        <translation>ticked</translation>
    </message>
    <message>
        <source>третье состояние</source>
        <translation>third state</translation>
    </message>
    <message>
        <source>не менять</source>
        <translation>no change</translation>
    </message>
    <message>
        <source>ОХРАНА</source>
        <translation>ARMED</translation>
    </message>
    <message>
        <source>НАБЛЮДЕНИЕ</source>
        <translation>DISARMED</translation>
    </message>
    <message>
        <source>Противоположный</source>
        <translation>The opposite</translation>
    </message>
    <message>
        <source>Голосовое</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Голосовое SB</source>
        <translation>Voice SB</translation>
    </message>
</context>
<context>
    <name>ConnectionPanel</name>
    <message>
        <source> Параметры соединения </source>
        <translation> Connection settings </translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>принадлежит группе</source>
        <translation>belongs to group</translation>
    </message>
    <message>
        <source>Приоритет транспорта</source>
        <translation>Transport priority</translation>
    </message>
    <message>
        <source>Реакция на входящий вызов</source>
        <translation>Incoming call</translation>
    </message>
    <message>
        <source>Тип соединения</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source> Воздействие на реле/выходы при входящем вызове </source>
        <translation> Relays and outputs on an incoming call </translation>
    </message>
    <message>
        <source>Режим управления подчиненным контроллером</source>
        <translation>Slave controller control mode</translation>
    </message>
    <message>
        <source> Голосовое оповещение </source>
        <translation> Voice notification </translation>
    </message>
    <message>
        <source>Разрешено</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Продолжительность исходящего голосового соединения</source>
        <translation>Length of an outgoing voice call</translation>
    </message>
    <message>
        <source>Снять данные с передачи, если не переданны за</source>
        <translation>Drop the report if not sent within</translation>
    </message>
    <message>
        <source>Отбой вызова, без соединения, считать успешной доставкой</source>
        <translation>A rejected call counts as delivered</translation>
    </message>
    <message>
        <source> Передавать сообщения от следующих источников </source>
        <translation> Report events of these sources </translation>
    </message>
    <message>
        <source>Вх.1</source>
        <translation>In 1</translation>
    </message>
    <message>
        <source>Вх.2</source>
        <translation>In 2</translation>
    </message>
    <message>
        <source>Вх.3</source>
        <translation>In 3</translation>
    </message>
    <message>
        <source>Вх.4</source>
        <translation>In 4</translation>
    </message>
    <message>
        <source>ОХРАНА</source>
        <translation>ARMED</translation>
    </message>
    <message>
        <source>НАБЛЮДЕНИЕ</source>
        <translation>DISARMED</translation>
    </message>
    <message>
        <source>Системные события</source>
        <translation>System events</translation>
    </message>
    <message>
        <source>Тестовое / инфо. сообщения</source>
        <translation>Test / info messages</translation>
    </message>
    <message>
        <source>Вх.5</source>
        <translation>In 5</translation>
    </message>
    <message>
        <source>Вх.6</source>
        <translation>In 6</translation>
    </message>
    <message>
        <source>Вх.7</source>
        <translation>In 7</translation>
    </message>
    <message>
        <source>Вх.8</source>
        <translation>In 8</translation>
    </message>
    <message>
        <source>ОХРАНА 2</source>
        <translation>ARMED 2</translation>
    </message>
    <message>
        <source>ОХРАНА 3</source>
        <translation>ARMED 3</translation>
    </message>
    <message>
        <source>ОХРАНА 4</source>
        <translation>ARMED 4</translation>
    </message>
    <message>
        <source>НАБЛЮДЕНИЕ 2</source>
        <translation>DISARMED 2</translation>
    </message>
    <message>
        <source>НАБЛЮДЕНИЕ 3</source>
        <translation>DISARMED 3</translation>
    </message>
    <message>
        <source>НАБЛЮДЕНИЕ 4</source>
        <translation>DISARMED 4</translation>
    </message>
    <message>
        <source>ЗАЩИТА</source>
        <translation>PROTECTED</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> SMS </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Message language</translation>
    </message>
    <message>
        <source>В сообщении передавать</source>
        <translation>Send in the message</translation>
    </message>
    <message>
        <source>Контроль ошибок управляющих сообщений</source>
        <translation>Report errors in control messages</translation>
    </message>
</context>
<context>
    <name>ControllerPanel</name>
    <message>
        <source> Идентификация устройства </source>
        <translation> Device identification </translation>
    </message>
    <message>
        <source>Устройство:</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>Модификация:</source>
        <translation>Variant:</translation>
    </message>
    <message>
        <source>Версия аппаратуры:</source>
        <translation>Hardware version:</translation>
    </message>
    <message>
        <source>Версия ПО:</source>
        <translation>Firmware version:</translation>
    </message>
    <message>
        <source>Версия загрузчика:</source>
        <translation>Boot loader version:</translation>
    </message>
    <message>
        <source>Дата выпуска:</source>
        <translation>Release date:</translation>
    </message>
    <message>
        <source>Код страны:</source>
        <translation>Country code:</translation>
    </message>
    <message>
        <source>IMEI GSM модуля:</source>
        <translation>GSM module IMEI:</translation>
    </message>
    <message>
        <source>Код привязки:</source>
        <translation>Binding code:</translation>
    </message>
    <message>
        <source>Серийный номер:</source>
        <translation>Serial number:</translation>
    </message>
    <message>
        <source>Написать в техническую поддержку</source>
        <translation>Write to technical support</translation>
    </message>
    <message>
        <source> GSM </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровень сигнала:</source>
        <translation>Signal level:</translation>
    </message>
    <message>
        <source> GPS </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата и время:</source>
        <translation>Date and time:</translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Широта:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Долгота:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>Высота:</source>
        <translation>Altitude:</translation>
    </message>
    <message>
        <source>Скорость:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Курс:</source>
        <translation>Course:</translation>
    </message>
    <message>
        <source>Спутников:</source>
        <translation>Satellites:</translation>
    </message>
    <message>
        <source>Показать на карте</source>
        <translation>Show on the map</translation>
    </message>
    <message>
        <source>Для этой функции требуется подключение к Интернет</source>
        <translation>This function needs an Internet connection</translation>
    </message>
    <message>
        <source> Режим </source>
        <translation> Mode </translation>
    </message>
    <message>
        <source>Охрана</source>
        <translation>ARMED</translation>
    </message>
    <message>
        <source>Наблюдение</source>
        <translation>DISARMED</translation>
    </message>
    <message>
        <source>Защита</source>
        <translation>PROTECTED</translation>
    </message>
    <message>
        <source> Входы </source>
        <translation> Inputs </translation>
    </message>
    <message>
        <source>In1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имит.</source>
        <translation>Imit.</translation>
    </message>
    <message>
        <source>Имитировать активизацию входа</source>
        <translation>Imitate the activation of the input</translation>
    </message>
    <message>
        <source>In2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Выходы </source>
        <translation> Outputs </translation>
    </message>
    <message>
        <source>Реле 1</source>
        <translation>Relay 1</translation>
    </message>
    <message>
        <source>Вкл.</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Включить исполнительное устройство</source>
        <translation>Switch the actuator on</translation>
    </message>
    <message>
        <source>Выкл.</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Выключить исполнительное устройство</source>
        <translation>Switch the actuator off</translation>
    </message>
    <message>
        <source>Реле 2</source>
        <translation>Relay 2</translation>
    </message>
    <message>
        <source>Выход 1</source>
        <translation>Output 1</translation>
    </message>
    <message>
        <source>Выход 2</source>
        <translation>Output 2</translation>
    </message>
    <message>
        <source>Выход 3</source>
        <translation>Output 3</translation>
    </message>
    <message>
        <source>Выход 4</source>
        <translation>Output 4</translation>
    </message>
    <message>
        <source>Выход 5</source>
        <translation>Output 5</translation>
    </message>
    <message>
        <source> Выполнить сценарий на выходе </source>
        <translation> Run a scenario on an output </translation>
    </message>
    <message>
        <source>Выполнить</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>При программировании очистить память режимов</source>
        <translation>Clear the mode memory when programming</translation>
    </message>
</context>
<context>
    <name>GeneralPanel</name>
    <message>
        <source>Общие параметры соединений</source>
        <translation>General connection settings</translation>
    </message>
    <message>
        <source> Безопасность </source>
        <translation> Security </translation>
    </message>
    <message>
        <source>Использовать административный пароль</source>
        <translation>Use the administrative password</translation>
    </message>
    <message>
        <source>Административный пароль и пароль защиты конфигурации</source>
        <translation>Administrative and configuration password</translation>
    </message>
    <message>
        <source>Пароль доступа для SMS управления</source>
        <translation>Password for SMS control</translation>
    </message>
    <message>
        <source>Номер телефона SMS центра</source>
        <translation>SMS centre number</translation>
    </message>
    <message>
        <source>PIN код</source>
        <translation>PIN code</translation>
    </message>
    <message>
        <source>Пароль доступа для DTMF управления</source>
        <translation>Password for DTMF control</translation>
    </message>
    <message>
        <source>SMS команды полученные позднее указанного времени, с момента отправки, не выполнять</source>
        <translation>Ignore SMS commands received later than this after sending</translation>
    </message>
    <message>
        <source>DTMF управление только с телефонов из списка</source>
        <translation>DTMF control only from listed phones</translation>
    </message>
    <message>
        <source>SMS управление только с телефонов из списка</source>
        <translation>SMS control only from listed phones</translation>
    </message>
    <message>
        <source>Всегда подтверждать выполнение SMS команды</source>
        <translation>Always confirm an executed SMS command</translation>
    </message>
    <message>
        <source> Исходящие голосовые оповещения </source>
        <translation> Outgoing voice reports </translation>
    </message>
    <message>
        <source>Принцип чередования соединений при голосовом оповещении</source>
        <translation>Order of the connections in a voice report</translation>
    </message>
    <message>
        <source>Пауза между окончанием одного соединения и началом нового, Сек.</source>
        <translation>Pause between two connections, sec.</translation>
    </message>
    <message>
        <source>Тип модемного соединения для исходящих вызовов</source>
        <translation>Modem connection type for outgoing calls</translation>
    </message>
    <message>
        <source> Контроль баланса </source>
        <translation> Balance check </translation>
    </message>
    <message>
        <source>USSD команда запроса</source>
        <translation>USSD request</translation>
    </message>
    <message>
        <source>Ключевое слово для идентификации сообщения о балансе</source>
        <translation>Keyword of the balance message</translation>
    </message>
    <message>
        <source>Формировать оповещение при значении равном или меньше (0 - 65535)</source>
        <translation>Report when the balance is at or below (0 - 65535)</translation>
    </message>
    <message>
        <source>Период запроса информации о балансе в часах (0 - 255)</source>
        <translation>Balance request period, hours (0 - 255)</translation>
    </message>
    <message>
        <source> Предустановленные шаблоны </source>
        <translation> Preset templates </translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>История конфигураций</source>
        <translation>Configuration history</translation>
    </message>
    <message>
        <source>Контроллер / время</source>
        <translation>Controller / time</translation>
    </message>
    <message>
        <source>Операция</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Копий конфигураций еще нет: они появляются после каждого успешного чтения и программирования.</source>
        <translation>No configuration copies yet: one is kept after every successful read and programming.</translation>
    </message>
    <message>
        <source>Сравнить с редактором</source>
        <translation>Compare with the editor</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>InputPanel</name>
    <message>
        <source>Вход</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Название входа</source>
        <translation>Input name</translation>
    </message>
    <message>
        <source>Название активного состояния входа</source>
        <translation>Name of the active state</translation>
    </message>
    <message>
        <source>Название пассивного состояния входа</source>
        <translation>Name of the passive state</translation>
    </message>
    <message>
        <source>Тип входа</source>
        <translation>Input type</translation>
    </message>
    <message>
        <source> Активный входной уровень </source>
        <translation> Active input level </translation>
    </message>
    <message>
        <source> Границы тревожной зоны </source>
        <translation> Alarm zone limits </translation>
    </message>
    <message>
        <source>Минимальное значение</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Максимальное значение</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Питание датчиков</source>
        <translation>Sensor power</translation>
    </message>
    <message>
        <source>Время усреднения входного сгнала</source>
        <translation>Averaging time of the input</translation>
    </message>
    <message>
        <source>Задержка формирования тревожного события и управления реле при активизации входа</source>
        <translation>Delay of the alarm and the outputs after activation</translation>
    </message>
    <message>
        <source>Время восстановления опроса входа  после возникновения тревожного события, Мин</source>
        <translation>Time before the input is read again after an alarm, min</translation>
    </message>
    <message>
        <source>Всегда контролировать этот вход (24 часа в сутки)</source>
        <translation>Always watch this input (24 hours)</translation>
    </message>
    <message>
        <source> Фильтр ложных тревожных событий </source>
        <translation> False alarm filter </translation>
    </message>
    <message>
        <source>Формировать тревожное событие, когда зафиксированно</source>
        <translation>Raise an alarm after</translation>
    </message>
    <message>
        <source>минимум</source>
        <translation>at least</translation>
    </message>
    <message>
        <source>активизации за время</source>
        <translation>activations within</translation>
    </message>
    <message>
        <source>В одной охранной сессии формировать тревожные события</source>
        <translation>Alarms in one armed session</translation>
    </message>
    <message>
        <source>Не переходить в режим Охрана при активном состоянии входа</source>
        <translation>Do not arm while this input is active</translation>
    </message>
    <message>
        <source>Отправить GPS информацию</source>
        <translation>Send the GPS information</translation>
    </message>
    <message>
        <source> Действия при возникновении тревожного события </source>
        <translation> Actions on an alarm </translation>
    </message>
    <message>
        <source>Отправить голосовое и/или SMS оповещение в соответсвии с настройками каждого соединения</source>
        <translation>Send voice and/or SMS reports as each connection is set</translation>
    </message>
    <message>
        <source>Открыть голосовое соединение для внешнего переговорного устройства с соединением №</source>
        <translation>Open a voice call for an intercom with connection no.</translation>
    </message>
    <message>
        <source>Все реле/выходы управляются</source>
        <translation>The relays and outputs are driven</translation>
    </message>
    <message>
        <source> При переходе в акт. сост. </source>
        <translation> On activation </translation>
    </message>
    <message>
        <source>Реле 1</source>
        <translation>Relay 1</translation>
    </message>
    <message>
        <source>Реле 2</source>
        <translation>Relay 2</translation>
    </message>
    <message>
        <source>Выход 1</source>
        <translation>Output 1</translation>
    </message>
    <message>
        <source>Выход 2</source>
        <translation>Output 2</translation>
    </message>
    <message>
        <source>Выход 3</source>
        <translation>Output 3</translation>
    </message>
    <message>
        <source>Выход 4</source>
        <translation>Output 4</translation>
    </message>
    <message>
        <source>Выход 5</source>
        <translation>Output 5</translation>
    </message>
    <message>
        <source> При переходе в пасс. сост. </source>
        <translation> On deactivation </translation>
    </message>
</context>
<context>
    <name>InputsCommonPanel</name>
    <message>
        <source> Порт питания датчиков (10VS) </source>
        <translation> Sensor power port (10VS) </translation>
    </message>
    <message>
        <source>Время восстановления опроса входов после подачи питания</source>
        <translation>Delay before the inputs are read after power returns</translation>
    </message>
    <message>
        <source> Питание по шлейфу со сбросом </source>
        <translation> Loop power with reset </translation>
    </message>
    <message>
        <source>Время снятия питания в случае формирования тревоги от любого ассоциированного входа</source>
        <translation>Power-off time after an alarm of a linked input</translation>
    </message>
    <message>
        <source> Включение устройства </source>
        <translation> Power-up </translation>
    </message>
    <message>
        <source>Задержка опроса входов при включении или при выходе из режима пониженного потребления</source>
        <translation>Delay before the inputs are read after power-up or low-power mode</translation>
    </message>
</context>
<context>
    <name>OutputPanel</name>
    <message>
        <source> Параметры выхода </source>
        <translation> Output settings </translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Название активного состояния</source>
        <translation>Name of the active state</translation>
    </message>
    <message>
        <source>Название неактивного состояния</source>
        <translation>Name of the inactive state</translation>
    </message>
    <message>
        <source>Инверсия выхода</source>
        <translation>Inverted output</translation>
    </message>
    <message>
        <source>Разрешено управлять дистанционно (DTMF, SMS, DATA)</source>
        <translation>Remote control allowed (DTMF, SMS, DATA)</translation>
    </message>
    <message>
        <source>Тип коммутации для дистанционного управления (DTMF, SMS, DATA)</source>
        <translation>Switching for remote control (DTMF, SMS, DATA)</translation>
    </message>
    <message>
        <source>Вкладка</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Воздействие</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Event</translation>
    </message>
</context>
<context>
    <name>OutputsPanel</name>
    <message>
        <source>Выходы</source>
        <translation>Outputs</translation>
    </message>
</context>
<context>
    <name>PortDiagnosis</name>
    <message>
        <source>серийный № %1</source>
        <translation>serial number %1</translation>
    </message>
    <message>
        <source>доступен</source>
        <translation>can be opened</translation>
    </message>
    <message>
        <source>нет прав доступа</source>
        <translation>no permission</translation>
    </message>
    <message>
        <source>Нет прав доступа к %1: он доступен группе %2. Добавьте себя в эту группу командой &quot;sudo usermod -aG %2 $USER&quot; и войдите в систему заново.</source>
        <translation>No permission to open %1: it belongs to the group %2. Join that group with &quot;sudo usermod -aG %2 $USER&quot; and log in again.</translation>
    </message>
    <message>
        <source>Порт %1 занят другой программой. Закройте её и попробуйте снова.</source>
        <translation>The port %1 is in use by another program. Close it and try again.</translation>
    </message>
    <message>
        <source> ModemManager принимает адаптер за модем: остановите его командой &quot;sudo systemctl stop ModemManager&quot; (навсегда: &quot;sudo systemctl disable ModemManager&quot;).</source>
        <translation> ModemManager takes the adapter for a modem: stop it with &quot;sudo systemctl stop ModemManager&quot; (for good: &quot;sudo systemctl disable ModemManager&quot;).</translation>
    </message>
    <message>
        <source> brltty принимает адаптер за дисплей Брайля: удалите его командой &quot;sudo apt remove brltty&quot; или остановите &quot;sudo systemctl stop brltty&quot;.</source>
        <translation> brltty takes the adapter for a braille display: remove it with &quot;sudo apt remove brltty&quot; or stop it with &quot;sudo systemctl stop brltty&quot;.</translation>
    </message>
    <message>
        <source> Закройте её и попробуйте снова.</source>
        <translation> Close it and try again.</translation>
    </message>
    <message>
        <source>Порт %1 занят: его открыл %2.</source>
        <translation>The port %1 is in use: %2 has it open.</translation>
    </message>
    <message>
        <source>Порта %1 нет: адаптер отключён (или имя порта неверно). Подключите его и выберите порт снова.</source>
        <translation>There is no port %1: the adapter was unplugged (or the port name is wrong). Plug it in and choose the port again.</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <source>Выбор COM порта</source>
        <translation>COM port selection</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PowerPanel</name>
    <message>
        <source> Основное питание </source>
        <translation> Mains power </translation>
    </message>
    <message>
        <source>Время усреднения сигнала</source>
        <translation>Averaging time</translation>
    </message>
    <message>
        <source>Формировать сообщение при падении</source>
        <translation>Report a mains failure</translation>
    </message>
    <message>
        <source>Формировать сообщения не чаще</source>
        <translation>Report at most every</translation>
    </message>
    <message>
        <source>Формировать сообщение при восстановлении</source>
        <translation>Report the mains return</translation>
    </message>
    <message>
        <source>Отправить GPS информацию при изменении питания</source>
        <translation>Send the GPS information when the power changes</translation>
    </message>
    <message>
        <source>Напряжение основного питания</source>
        <translation>Mains voltage</translation>
    </message>
    <message>
        <source> Аккумулятор </source>
        <translation> Battery </translation>
    </message>
    <message>
        <source>Первая граница разряда</source>
        <translation>First discharge limit</translation>
    </message>
    <message>
        <source>Формировать сообщение при разряде до первой границы</source>
        <translation>Report a discharge to the first limit</translation>
    </message>
    <message>
        <source>Вторая граница разряда</source>
        <translation>Second discharge limit</translation>
    </message>
    <message>
        <source>Формировать сообщение при разряде до второй границы</source>
        <translation>Report a discharge to the second limit</translation>
    </message>
    <message>
        <source>Отправить GPS информацию при разряде батареи</source>
        <translation>Send the GPS information when the battery discharges</translation>
    </message>
    <message>
        <source>Заряд аккумулятора</source>
        <translation>Battery charge</translation>
    </message>
    <message>
        <source> Индикация </source>
        <translation> Indication </translation>
    </message>
    <message>
        <source>Показывать прошедшую активность входов вспышками</source>
        <translation>Flash inputs that were active</translation>
    </message>
    <message>
        <source>Выключить индикаторы In1-In4 при закрытом корпусе</source>
        <translation>Turn In1-In4 off while the case is closed</translation>
    </message>
    <message>
        <source>Показывать активность входов на ArmOut в реж. ОХРАНА</source>
        <translation>Show the inputs&apos; activity on ArmOut in ARMED mode</translation>
    </message>
    <message>
        <source> Температура системной платы </source>
        <translation> Board temperature </translation>
    </message>
    <message>
        <source>Оповещать о выходе температуры за указанные пределы</source>
        <translation>Report a temperature outside the limits</translation>
    </message>
    <message>
        <source>Нижняя граница оповещения</source>
        <translation>Lower limit</translation>
    </message>
    <message>
        <source>Верхняя граница оповещения</source>
        <translation>Upper limit</translation>
    </message>
    <message>
        <source>Текущее значение</source>
        <translation>Current value</translation>
    </message>
    <message>
        <source> Реакция на температуру платы </source>
        <translation> Reaction to the board temperature </translation>
    </message>
    <message>
        <source>При превышении</source>
        <translation>Above the upper limit</translation>
    </message>
    <message>
        <source>При падении ниже</source>
        <translation>Below the lower limit</translation>
    </message>
    <message>
        <source> Контроль вскрытия корпуса </source>
        <translation> Tamper </translation>
    </message>
    <message>
        <source>Оповещать о вскрытии корпуса устройства</source>
        <translation>Report an opened case</translation>
    </message>
    <message>
        <source>При вскрытии устройства</source>
        <translation>When the case is opened</translation>
    </message>
</context>
<context>
    <name>PresetSectionsDialog</name>
    <message>
        <source>Сохранение шаблона</source>
        <translation>Saving a preset</translation>
    </message>
    <message>
        <source>В шаблон войдут параметры, отличные от значений по умолчанию, из отмеченных разделов.</source>
        <translation>The preset will hold the settings of the ticked sections that differ from their defaults.</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Название профиля</source>
        <translation>Profile name</translation>
    </message>
    <message>
        <source> Границы зон тревоги входов </source>
        <translation> Inputs&apos; alarm zone limits </translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Н</source>
        <translation>L</translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Воздействие на реле / выходы </source>
        <translation> Effect on relays / outputs </translation>
    </message>
    <message>
        <source>Реле 1</source>
        <translation>Relay 1</translation>
    </message>
    <message>
        <source>Реле 2</source>
        <translation>Relay 2</translation>
    </message>
    <message>
        <source>Выход 1</source>
        <translation>Output 1</translation>
    </message>
    <message>
        <source>Выход 2</source>
        <translation>Output 2</translation>
    </message>
    <message>
        <source>Выход 3</source>
        <translation>Output 3</translation>
    </message>
    <message>
        <source>Выход 4</source>
        <translation>Output 4</translation>
    </message>
    <message>
        <source>Выход 5</source>
        <translation>Output 5</translation>
    </message>
</context>
<context>
    <name>ProfilesNotePanel</name>
    <message>
        <source>Профили</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>Профиль - это именованный набор параметров, который контроллер применяет сразу целиком: по SMS команде с именем профиля, в заданное время по планировщику задач или при смене режима охраны входом Arm In. Профиль заменяет границы тревожной зоны выбранных входов (например, чтобы сдвинуть пределы температуры в контуре отопления) и переключает выходы. Параметры профилей 1 - 4 настраиваются в разделах &quot;Профиль 1&quot; - &quot;Профиль 4&quot;.</source>
        <translation>A profile is a named set of settings that the controller applies all at once: on an SMS command naming the profile, at a set time by the task scheduler, or when the Arm In input changes the arming mode. A profile replaces the alarm zone limits of the chosen inputs (for example, to shift the temperature limits of a heating circuit) and switches outputs. The settings of profiles 1 - 4 are made in the sections &quot;Profile 1&quot; - &quot;Profile 4&quot;.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Установить стандартную конфигурацию</source>
        <translation>Set the standard configuration</translation>
    </message>
    <message>
        <source>Открыть файл конфигурации...</source>
        <translation>Open a configuration file...</translation>
    </message>
    <message>
        <source>Открыть файл конфигурации</source>
        <translation>Open a configuration file</translation>
    </message>
    <message>
        <source>Сохранить текущую конфигурацию в файл...</source>
        <translation>Save the current configuration to a file...</translation>
    </message>
    <message>
        <source>Сохранить текущую конфигурацию в файл</source>
        <translation>Save the current configuration to a file</translation>
    </message>
    <message>
        <source>История конфигураций...</source>
        <translation>Configuration history...</translation>
    </message>
    <message>
        <source>Открыть копию конфигурации, прочитанной из контроллера или записанной в него</source>
        <translation>Open a copy of a configuration read from or programmed into a controller</translation>
    </message>
    <message>
        <source>Применить шаблон...</source>
        <translation>Apply a preset...</translation>
    </message>
    <message>
        <source>Сохранить как шаблон...</source>
        <translation>Save as a preset...</translation>
    </message>
    <message>
        <source>Сохранить параметры, отличные от значений по умолчанию, как шаблон</source>
        <translation>Save the settings that differ from their defaults as a preset</translation>
    </message>
    <message>
        <source>Отчёт о конфигурации...</source>
        <translation>Configuration report...</translation>
    </message>
    <message>
        <source>Сохранить отчёт о конфигурации для печати (PDF или HTML)</source>
        <translation>Save a printable report of the configuration (PDF or HTML)</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Отменить последнюю правку</source>
        <translation>Undo the last edit</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Повторить отменённую правку</source>
        <translation>Redo the undone edit</translation>
    </message>
    <message>
        <source>История правок...</source>
        <translation>Edit history...</translation>
    </message>
    <message>
        <source>Список правок: щелчок по строке возвращает конфигурацию к этому месту</source>
        <translation>The list of edits: a click on a row takes the configuration back to that point</translation>
    </message>
    <message>
        <source>Изменения...</source>
        <translation>Changes...</translation>
    </message>
    <message>
        <source>Графики</source>
        <translation>Trends</translation>
    </message>
    <message>
        <source>Графики того, что сообщает контроллер: питание, GSM, температура, входы</source>
        <translation>Trends of what the controller reports: power, GSM, temperature, inputs</translation>
    </message>
    <message>
        <source>Записывать журнал монитора...</source>
        <translation>Write the monitor log...</translation>
    </message>
    <message>
        <source>COM порт...</source>
        <translation>COM port...</translation>
    </message>
    <message>
        <source>Настройка COM порта</source>
        <translation>COM port settings</translation>
    </message>
    <message>
        <source>Программировать</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Загрузить конфигурацию в контроллер и перезапустить</source>
        <translation>Load the configuration into the controller and restart it</translation>
    </message>
    <message>
        <source>Программировать изменения</source>
        <translation>Program the changes</translation>
    </message>
    <message>
        <source>Считать конфигурацию</source>
        <translation>Read the configuration</translation>
    </message>
    <message>
        <source>Считать конфигурацию контроллера</source>
        <translation>Read the controller&apos;s configuration</translation>
    </message>
    <message>
        <source>Сравнить конфигурацию</source>
        <translation>Compare the configuration</translation>
    </message>
    <message>
        <source>Сравнить текущую конфигурацию с конфигурацией контроллера</source>
        <translation>Compare the current configuration with the controller&apos;s</translation>
    </message>
    <message>
        <source>Считать IMEI контроллера в буфер обмена</source>
        <translation>Copy the controller&apos;s IMEI to the clipboard</translation>
    </message>
    <message>
        <source>Реконфигурировать</source>
        <translation>Reconfigure</translation>
    </message>
    <message>
        <source>Загрузить конфигурацию в контроллер, без перезапуска</source>
        <translation>Load the configuration into the controller without a restart</translation>
    </message>
    <message>
        <source>Перезапустить (Системный сброс)</source>
        <translation>Restart (system reset)</translation>
    </message>
    <message>
        <source>Перезапустить контроллер</source>
        <translation>Restart the controller</translation>
    </message>
    <message>
        <source>Восстановить заводскую конфигурацию</source>
        <translation>Restore the factory configuration</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Контроллер</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Прогр. изменения</source>
        <translation>Program changes</translation>
    </message>
    <message>
        <source>Считать</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Сравнить</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Перезапустить</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Применить к конфигурации параметры из шаблона (часть конфигурации в виде текста)</source>
        <translation>Apply the settings of a preset (a part of a configuration as text) to the configuration</translation>
    </message>
    <message>
        <source>Список параметров, отличных от значений по умолчанию и от конфигурации контроллера</source>
        <translation>The settings that differ from their defaults and from the controller&apos;s configuration</translation>
    </message>
    <message>
        <source>Записывать каждую запись состояния контроллера в файл CSV, новый файл каждый день</source>
        <translation>Write every status record of the controller to a CSV file, a new file each day</translation>
    </message>
    <message>
        <source>Загрузить в контроллер только блоки конфигурации, отличные от записанных в нём, и перезапустить</source>
        <translation>Load into the controller only the configuration blocks that differ from what it holds, and restart it</translation>
    </message>
</context>
<context>
    <name>ScenarioPanel</name>
    <message>
        <source>«ЦИКЛ» (двойной щелчок в колонке цикла) включает повторение сценария; в колонке счетчика задается число повторений: 0 - бесконечно, 1 - один раз (сценарий не циклический). «ВЫС» или «НИЗ» (двойной щелчок в колонке уровня) задает начальный уровень выхода, далее уровень меняется на каждом шаге. Длительность шага задается в единицах 100 мс (10 = 1 сек., 600 = 1 мин., 18000 = 30 мин.), не более 32767; пустая или нулевая длительность завершает сценарий.</source>
        <translation>LOOP (double-click the loop column) makes the scenario repeat; the count column gives the number of repetitions: 0 repeats for ever, 1 plays it once (not cyclic). HIGH or LOW (double-click the level column) sets the starting level of the output, which then changes at every step. A step lasts its number times 100 ms (10 = 1 s, 600 = 1 min, 18000 = 30 min), at most 32767; an empty or zero step ends the scenario.</translation>
    </message>
</context>
<context>
    <name>StatusDisplay</name>
    <message>
        <source> В</source>
        <translation> V</translation>
    </message>
    <message>
        <source>
Аккумулятор подключен</source>
        <translation>
Battery connected</translation>
    </message>
    <message>
        <source>Тестирование АКБ,
подождите (не более 1 мин.)</source>
        <translation>Testing the battery,
please wait (at most 1 min.)</translation>
    </message>
    <message>
        <source>
Аккумулятор не подключен</source>
        <translation>
Battery not connected</translation>
    </message>
    <message>
        <source>Текущее значение температуры не доступно</source>
        <translation>The current temperature is not available</translation>
    </message>
    <message>
        <source>Баланс лицевого счета: </source>
        <translation>Account balance: </translation>
    </message>
    <message>
        <source> не найден.</source>
        <translation> not found.</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Взаимодействие запрещено без указания пароля, программа не сможет получить код ключа</source>
        <translation>Refused without the password: the program cannot get the key's code</translation>
    </message>
</context>
<context>
    <name>SystemParametersPanel</name>
    <message>
        <source>Системные параметры имеют индивидуальные значения для каждого экземпляра устройства и устанавливаются при производстве. Если необходимо изменить любой из этих параметров, считайте предустановленные значения, после изменения запрограммируйте.</source>
        <translation>The system parameters are set for each device at production. To change one, read the preset values first, change them, then program them.</translation>
    </message>
    <message>
        <source>Для того, что бы новые значения вступили в силу необходимо перезапустить устройство. Для этого отключите и включите питание устройства или нажмите кнопку [Перезапустить].</source>
        <translation>The new values take effect after a restart: switch the device off and on, or press [Restart].</translation>
    </message>
    <message>
        <source>Эти значения не сохраняются в файле конфигурации и ни как не связанны с конфигурационными параметрами. Программирование доступно только из этого режима и ни как не влияет на конфигурацию прибора, так же как и конфигурирование не изменяет эти значения.</source>
        <translation>These values are not kept in the configuration file and are not configuration settings. They can be programmed only here, and programming a configuration does not change them.</translation>
    </message>
    <message>
        <source>Разрешить редактирование</source>
        <translation>Allow editing</translation>
    </message>
    <message>
        <source> Калибровочное значение хода часов </source>
        <translation> Clock calibration </translation>
    </message>
    <message>
        <source>Каждые </source>
        <translation>Every</translation>
    </message>
    <message>
        <source>секунд, </source>
        <translation>seconds,</translation>
    </message>
    <message>
        <source> Тип резервной батареи </source>
        <translation> Backup battery type </translation>
    </message>
    <message>
        <source> Прочие параметры </source>
        <translation> Other settings </translation>
    </message>
    <message>
        <source>Разрешено входить в режим обновления микропрограммы GSM модуля</source>
        <translation>Allow the GSM module&apos;s firmware update mode</translation>
    </message>
    <message>
        <source>Не проверять CRC при считывании ключей TouchMemory</source>
        <translation>Do not check the CRC when reading TouchMemory keys</translation>
    </message>
    <message>
        <source>Считать</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Программировать</source>
        <translation>Program</translation>
    </message>
</context>
<context>
    <name>krx::AboutBox</name>
    <message>
        <source>Рабочая папка: %1</source>
        <translation>Working folder: %1</translation>
    </message>
</context>
<context>
    <name>krx::ChangeMarksView</name>
    <message>
        <source>● — отличается от значения по умолчанию; ▲ — ещё не записано в контроллер</source>
        <translation>● differs from the default; ▲ not yet programmed into the controller</translation>
    </message>
    <message>
        <source>Изменено: %1 / не в контроллере: %2</source>
        <translation>Changed: %1 / not in the controller: %2</translation>
    </message>
    <message>
        <source>Изменено: %1</source>
        <translation>Changed: %1</translation>
    </message>
    <message>
        <source>По умолчанию: %1</source>
        <translation>Default: %1</translation>
    </message>
    <message>
        <source>В контроллере: %1 (%2)</source>
        <translation>In the controller: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>krx::ChangesDock</name>
    <message>
        <source>Изменения</source>
        <translation>Changes</translation>
    </message>
    <message>
        <source>Отличия от значений по умолчанию</source>
        <translation>Differences from the defaults</translation>
    </message>
    <message>
        <source>Отличия от контроллера</source>
        <translation>Differences from the controller</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Раздел</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>В контроллере</source>
        <translation>In the controller</translation>
    </message>
    <message>
        <source>В редакторе</source>
        <translation>In the editor</translation>
    </message>
</context>
<context>
    <name>krx::CompareView</name>
    <message>
        <source>Взять значения контроллера</source>
        <translation>Take the controller&apos;s values</translation>
    </message>
    <message>
        <source>%1 из контроллера</source>
        <translation>%1 from the controller</translation>
    </message>
    <message numerus="yes">
        <source>Значения контроллера: %n</source>
        <translation>
            <numerusform>The controller&apos;s value: %n</numerusform>
            <numerusform>The controller&apos;s values: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>krx::DefaultValues</name>
    <message>
        <source>%1: по умолчанию</source>
        <translation>%1: default</translation>
    </message>
    <message>
        <source>Раздел «%1»: по умолчанию</source>
        <translation>Section “%1”: defaults</translation>
    </message>
    <message>
        <source>Вернуть значение по умолчанию</source>
        <translation>Back to the default</translation>
    </message>
    <message>
        <source>Вернуть раздел к значениям по умолчанию</source>
        <translation>Section back to its defaults</translation>
    </message>
</context>
<context>
    <name>krx::EditHistory</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Правка: %1</source>
        <translation>Edit: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 и ещё %n</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>Отменить: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>krx::EditHistoryDock</name>
    <message>
        <source>История правок</source>
        <translation>Edit history</translation>
    </message>
    <message>
        <source>&lt;начало работы&gt;</source>
        <translation>&lt;start&gt;</translation>
    </message>
</context>
<context>
    <name>krx::FileCommands</name>
    <message>
        <source>Стандартная конфигурация</source>
        <translation>Standard configuration</translation>
    </message>
    <message>
        <source>Открыт файл %1</source>
        <translation>Opened the file %1</translation>
    </message>
</context>
<context>
    <name>krx::LanguageChoice</name>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Русский (встроенный)</source>
        <translation>Русский (built in)</translation>
    </message>
    <message>
        <source>В рабочей папке свой файл языка %1. Заменить его?</source>
        <translation>The working folder holds a language file of its own, %1. Replace it?</translation>
    </message>
    <message>
        <source>Невозможно изменить файл %1</source>
        <translation>Cannot change the file %1</translation>
    </message>
    <message>
        <source>Язык &quot;%1&quot; будет выбран при следующем запуске программы.</source>
        <translation>The language &quot;%1&quot; takes effect at the next start of the program.</translation>
    </message>
</context>
<context>
    <name>krx::MonitorLogCommand</name>
    <message>
        <source>Журнал монитора</source>
        <translation>Monitor log</translation>
    </message>
    <message>
        <source>Журнал монитора остановлен: %1</source>
        <translation>The monitor log stopped: %1</translation>
    </message>
    <message>
        <source>Папка для журнала монитора</source>
        <translation>Folder for the monitor log</translation>
    </message>
    <message>
        <source>Журнал монитора пишется в %1; щелчок останавливает его</source>
        <translation>The monitor log is being written to %1; a click stops it</translation>
    </message>
    <message>
        <source>Записывать каждую запись состояния контроллера в файл CSV, новый файл каждый день</source>
        <translation>Write every status record of the controller to a CSV file, a new file each day</translation>
    </message>
</context>
<context>
    <name>krx::OperationController</name>
    <message>
        <source>Записано блоков: %1 из %2</source>
        <translation>Blocks written: %1 of %2</translation>
    </message>
    <message>
        <source>Чтение системных параметров</source>
        <translation>Reading the system parameters</translation>
    </message>
    <message>
        <source>Копия конфигурации для истории не сохранена: %1</source>
        <translation>The history copy of the configuration was not saved: %1</translation>
    </message>
</context>
<context>
    <name>krx::PresetCommands</name>
    <message>
        <source>Шаблоны конфигурации (*.toml);;Все файлы (*)</source>
        <translation>Configuration presets (*.toml);;All files (*)</translation>
    </message>
    <message>
        <source>Применение шаблона</source>
        <translation>Applying a preset</translation>
    </message>
    <message>
        <source>Шаблон %1 не применён: %2</source>
        <translation>The preset %1 was not applied: %2</translation>
    </message>
    <message>
        <source>В шаблоне</source>
        <translation>In the preset</translation>
    </message>
    <message>
        <source>Шаблон %1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сохранение шаблона</source>
        <translation>Saving a preset</translation>
    </message>
    <message>
        <source>Все параметры имеют значения по умолчанию: в шаблон сохранять нечего.</source>
        <translation>Every setting has its default value: there is nothing to save in a preset.</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл %1</source>
        <translation>Cannot save the file %1</translation>
    </message>
</context>
<context>
    <name>krx::PresetSectionsDialog</name>
    <message numerus="yes">
        <source>%1 (%n)</source>
        <translation>
            <numerusform>%1 (%n)</numerusform>
            <numerusform>%1 (%n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>krx::SettingSearchBox</name>
    <message>
        <source>Найти параметр (Ctrl+F)</source>
        <translation>Find a setting (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>krx::TrendsDock</name>
    <message>
        <source>Графики</source>
        <translation>Trends</translation>
    </message>
    <message>
        <source>1 мин</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>10 мин</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>1 ч</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>Всё</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>PNG...</source>
        <translation>PNG...</translation>
    </message>
    <message>
        <source>Сохранить показанные графики как рисунок PNG</source>
        <translation>Save the charts shown as a PNG picture</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>Сохранить показанные значения как таблицу CSV</source>
        <translation>Save the values shown as a CSV table</translation>
    </message>
    <message>
        <source>Окно:</source>
        <translation>Window:</translation>
    </message>
    <message>
        <source>Наведите указатель на график, чтобы прочитать значения.</source>
        <translation>Point at a chart to read its values.</translation>
    </message>
    <message>
        <source>Напряжение сети, В</source>
        <translation>Mains voltage, V</translation>
    </message>
    <message>
        <source>Заряд аккумулятора, %</source>
        <translation>Battery charge, %</translation>
    </message>
    <message>
        <source>Температура платы, °C</source>
        <translation>Board temperature, °C</translation>
    </message>
    <message>
        <source>Уровень сигнала GSM</source>
        <translation>GSM signal level</translation>
    </message>
    <message>
        <source>Баланс</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Вход 1</source>
        <translation>Input 1</translation>
    </message>
    <message>
        <source>Вход 2</source>
        <translation>Input 2</translation>
    </message>
    <message>
        <source>Вход 3</source>
        <translation>Input 3</translation>
    </message>
    <message>
        <source>Вход 4</source>
        <translation>Input 4</translation>
    </message>
    <message>
        <source>События: выходы, индикаторы, режим охраны, состояние GSM</source>
        <translation>Events: outputs, indicators, arming mode, GSM state</translation>
    </message>
    <message>
        <source>Выходы</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Индикаторы</source>
        <translation>Indicators</translation>
    </message>
    <message>
        <source>Режим охраны</source>
        <translation>Arming mode</translation>
    </message>
    <message>
        <source>Состояние GSM</source>
        <translation>GSM state</translation>
    </message>
    <message>
        <source>датчик не выбран</source>
        <translation>no sensor chosen</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>по шкале %1..%2</source>
        <translation>on the scale %1..%2</translation>
    </message>
    <message>
        <source>Сохранение графиков</source>
        <translation>Saving the charts</translation>
    </message>
    <message>
        <source>Сохранение значений графиков</source>
        <translation>Saving the charts&apos; values</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл %1</source>
        <translation>Cannot save the file %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Невозможно использовать рабочую папку %1</source>
        <translation>Cannot use the working folder %1</translation>
    </message>
    <message>
        <source>Программа уже запущена</source>
        <translation>The program is already running</translation>
    </message>
</context>
</TS>
