<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>По команде «%1 --help» можно получить дополнительную информацию.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>отсутствует значение после «%1»</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>неожиданное значение после «%1»</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>язык</translation>
    </message>
    <message>
        <source>Show the program in this language.</source>
        <translation>Показать программу на этом языке.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Использование: %1 [параметры]</translation>
    </message>
    <message>
        <source>Shows how a rotational hyperboloid arises as the surface swept by a
straight line segment turning about a coordinate axis.</source>
        <translation>Показывает, как гиперболоид вращения возникает как поверхность, которую
описывает отрезок прямой, вращаясь вокруг координатной оси.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Языки: %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s common options, such as -platform NAME, -display DISPLAY and -style STYLE,
are passed on to Qt, also with two dashes and as --platform=NAME; the manual
page %1(1) lists them.</source>
        <translation>Общие параметры Qt, такие как -platform NAME, -display DISPLAY и -style STYLE,
передаются Qt, также с двумя дефисами и в виде --platform=NAME; их список
приведён на странице руководства %1(1).</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;; the languages are: %2</source>
        <translation>нет перевода на «%1»; доступные языки: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент «%1»</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Панель управления</translation>
    </message>
</context>
<context>
    <name>DecimalHint</name>
    <message>
        <source>The decimal mark is the point: 1.5, not 1,5</source>
        <translation>Десятичный разделитель — точка: 1.5, а не 1,5</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Деление на ноль в арифметике с плавающей точкой.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Недопустимая операция с плавающей точкой.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Переполнение в арифметике с плавающей точкой.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: Deutsch, français, polski.</extracomment>
        <translation>русский</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Гиперболоид вращения</translation>
    </message>
    <message>
        <source>Surface of Revolution Viewer</source>
        <translation>Просмотр поверхностей вращения</translation>
    </message>
    <message>
        <source>Watch a turning line segment sweep out a hyperboloid</source>
        <translation>Посмотрите, как вращающийся отрезок описывает гиперболоид</translation>
    </message>
    <message>
        <source>hyperboloid;surface;revolution;rotation;geometry;3D;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>гиперболоид;поверхность;вращение;геометрия;3D;</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The traced surface</source>
        <translation>Построенная поверхность</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>The program has ended. Reload the page to start it again.</source>
        <translation>Программа завершена. Чтобы запустить её снова, перезагрузите страницу.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Save picture as</source>
        <translation>Сохранить изображение как</translation>
    </message>
    <message>
        <source>%1 image (%2)</source>
        <translation>Изображение %1 (%2)</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Копировать изображение</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Сохранить изображение как...</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Показать панель управления</translation>
    </message>
    <message>
        <source>Pictures cannot be written as files ending in .%1 here. Name the file with one of these endings: %2; a name without an ending is saved as PNG.</source>
        <translation>Здесь нельзя сохранить изображение в файл с расширением .%1. Дайте файлу одно из этих расширений: %2; файл без расширения сохраняется в формате PNG.</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Не удалось сохранить изображение как %1:
%2</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>no display could be reached (DISPLAY is not set)</source>
        <translation>не удалось подключиться к дисплею (DISPLAY не задана)</translation>
    </message>
    <message>
        <source>no display could be reached (-display is empty)</source>
        <translation>не удалось подключиться к дисплею (-display пуст)</translation>
    </message>
    <message>
        <source>no display could be reached (DISPLAY is empty)</source>
        <translation>не удалось подключиться к дисплею (DISPLAY пуста)</translation>
    </message>
    <message>
        <source>no display could be reached (is %1 a running X server?)</source>
        <translation>не удалось подключиться к дисплею (запущен ли X-сервер %1?)</translation>
    </message>
</context>
<context>
    <name>ViewWindow</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Гиперболоид вращения</translation>
    </message>
    <message>
        <source>%1 (closing)</source>
        <translation>%1 (закрывается)</translation>
    </message>
</context>
</TS>
