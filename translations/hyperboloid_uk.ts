<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Спробуйте «%1 --help», щоб отримати докладніші відомості.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>бракує значення після «%1»</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>неочікуване значення після «%1»</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показати цю довідку і вийти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показати версію і вийти.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>мова</translation>
    </message>
    <message>
        <source>Show the program in this language.</source>
        <translation>Показати програму цією мовою.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Використання: %1 [параметри]</translation>
    </message>
    <message>
        <source>Shows how a rotational hyperboloid arises as the surface swept by a
straight line segment turning about a coordinate axis.</source>
        <translation>Показує, як гіперболоїд обертання утворюється як поверхня, яку описує
відрізок прямої, обертаючись навколо координатної осі.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Мови: %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s common options, such as -platform NAME, -display DISPLAY and -style STYLE,
are passed on to Qt, also with two dashes and as --platform=NAME; the manual
page %1(1) lists them.</source>
        <translation>Загальні параметри Qt, як-от -platform NAME, -display DISPLAY і -style STYLE,
передаються Qt, також із двома дефісами та у вигляді --platform=NAME; їх
перелічено на сторінці посібника %1(1).</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;; the languages are: %2</source>
        <translation>немає перекладу мовою «%1»; доступні мови: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>невідомий параметр «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неочікуваний аргумент «%1»</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Панель керування</translation>
    </message>
</context>
<context>
    <name>DecimalHint</name>
    <message>
        <source>The decimal mark is the point: 1.5, not 1,5</source>
        <translation>Десятковий роздільник — крапка: 1.5, а не 1,5</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Ділення на нуль в арифметиці з рухомою комою.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Неприпустима операція з рухомою комою.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Переповнення в арифметиці з рухомою комою.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: Deutsch, français, polski.</extracomment>
        <translation>українська</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Гіперболоїд обертання</translation>
    </message>
    <message>
        <source>Surface of Revolution Viewer</source>
        <translation>Перегляд поверхонь обертання</translation>
    </message>
    <message>
        <source>Watch a turning line segment sweep out a hyperboloid</source>
        <translation>Подивіться, як відрізок, що обертається, описує гіперболоїд</translation>
    </message>
    <message>
        <source>hyperboloid;surface;revolution;rotation;geometry;3D;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>гіперболоїд;поверхня;обертання;геометрія;3D;</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The traced surface</source>
        <translation>Побудована поверхня</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Завантаження…</translation>
    </message>
    <message>
        <source>The program has ended. Reload the page to start it again.</source>
        <translation>Програму завершено. Щоб запустити її знову, перезавантажте сторінку.</translation>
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
        <translation>Зберегти зображення як</translation>
    </message>
    <message>
        <source>%1 image (%2)</source>
        <translation>Зображення %1 (%2)</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Копіювати зображення</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Зберегти зображення як...</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Показати панель керування</translation>
    </message>
    <message>
        <source>Pictures cannot be written as files ending in .%1 here. Name the file with one of these endings: %2; a name without an ending is saved as PNG.</source>
        <translation>Тут не можна зберегти зображення у файл із розширенням .%1. Дайте файлу одне з цих розширень: %2; файл без розширення зберігається у форматі PNG.</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Не вдалося зберегти зображення як %1:
%2</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>no display could be reached (DISPLAY is not set)</source>
        <translation>не вдалося під&apos;єднатися до дисплея (DISPLAY не задано)</translation>
    </message>
    <message>
        <source>no display could be reached (-display is empty)</source>
        <translation>не вдалося під&apos;єднатися до дисплея (-display порожній)</translation>
    </message>
    <message>
        <source>no display could be reached (DISPLAY is empty)</source>
        <translation>не вдалося під&apos;єднатися до дисплея (DISPLAY порожня)</translation>
    </message>
    <message>
        <source>no display could be reached (is %1 a running X server?)</source>
        <translation>не вдалося під&apos;єднатися до дисплея (чи запущено X-сервер %1?)</translation>
    </message>
</context>
<context>
    <name>ViewWindow</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Гіперболоїд обертання</translation>
    </message>
    <message>
        <source>%1 (closing)</source>
        <translation>%1 (закривається)</translation>
    </message>
</context>
</TS>
