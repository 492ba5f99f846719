<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>About</name>
    <message>
        <source>Rotational Hyperboloid %1</source>
        <translation>Гіперболоїд обертання %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: you may use, copy, change and share it, also with your students.</source>
        <translation>Вільна програма за ліцензією MIT: її можна використовувати, копіювати, змінювати й поширювати, зокрема серед своїх учнів.</translation>
    </message>
    <message>
        <source>Source code: %1</source>
        <translation>Вихідний код: %1</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Мови: %1.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
</context>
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
    <message>
        <source>link</source>
        <translation>посилання</translation>
    </message>
    <message>
        <source>Open the view that a link describes.</source>
        <translation>Відкрити вигляд, описаний посиланням.</translation>
    </message>
    <message>
        <source>A link, as &quot;Copy link&quot; in the picture&apos;s menu writes it, fills the panel&apos;s
fields and presses Setting (and Start where it says &quot;start&quot;), for example:</source>
        <translation>Посилання у тому вигляді, у якому його записує «Копіювати посилання» в меню
зображення, заповнює поля панелі й натискає «Задати» (і «Пуск», якщо в ньому
є «start»), наприклад:</translation>
    </message>
    <message>
        <source>In the picture window, drag the picture to turn the view, and zoom with
the wheel or by pinching; a right click opens the picture&apos;s menu. Keys:</source>
        <translation>У вікні зображення перетягуйте зображення, щоб повернути вигляд, і масштабуйте
коліщатком або щипком; клацання правою кнопкою відкриває меню зображення.
Клавіші:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Панель керування</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>A =</source>
        <translation>A =</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Відрізок</translation>
    </message>
    <message>
        <source>B =</source>
        <translation>B =</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>x =</source>
        <translation>x =</translation>
    </message>
    <message>
        <source>y =</source>
        <translation>y =</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Rot. round x</source>
        <translation>Навколо осі x</translation>
    </message>
    <message>
        <source>Rot round y</source>
        <translation>Навколо осі y</translation>
    </message>
    <message>
        <source>Rot round z</source>
        <translation>Навколо осі z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Задати</translation>
    </message>
    <message>
        <source>Horiz. angle</source>
        <translation>Гориз. кут</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Верт. кут</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидк.</translation>
    </message>
    <message>
        <source>max</source>
        <translation>макс</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мін</translation>
    </message>
</context>
<context>
    <name>ControlPanelAccessible</name>
    <message>
        <source>Control panel</source>
        <translation>Панель керування</translation>
    </message>
    <message>
        <source>The segment&apos;s end points, the viewing angles, the world window, the axis of rotation and the speed</source>
        <translation>Кінці відрізка, кути огляду, межі області побудови, вісь обертання і швидкість</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Turns the segment once about the chosen axis in 80 steps, drawing every position over the picture</source>
        <translation>Обертає відрізок один раз навколо вибраної осі за 80 кроків, малюючи кожне положення поверх рисунка</translation>
    </message>
    <message>
        <source>A, x coordinate</source>
        <translation>A, координата x</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s first end point</source>
        <translation>Координата x першого кінця відрізка</translation>
    </message>
    <message>
        <source>A, y coordinate</source>
        <translation>A, координата y</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s first end point</source>
        <translation>Координата y першого кінця відрізка</translation>
    </message>
    <message>
        <source>Point A</source>
        <translation>Точка A</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of A</source>
        <translation>Три поля праворуч містять x, y і z точки A</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Відрізок</translation>
    </message>
    <message>
        <source>Heading of the segment&apos;s two end points</source>
        <translation>Заголовок двох кінців відрізка</translation>
    </message>
    <message>
        <source>A, z coordinate</source>
        <translation>A, координата z</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s first end point</source>
        <translation>Координата z першого кінця відрізка</translation>
    </message>
    <message>
        <source>B, x coordinate</source>
        <translation>B, координата x</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s second end point</source>
        <translation>Координата x другого кінця відрізка</translation>
    </message>
    <message>
        <source>B, y coordinate</source>
        <translation>B, координата y</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s second end point</source>
        <translation>Координата y другого кінця відрізка</translation>
    </message>
    <message>
        <source>B, z coordinate</source>
        <translation>B, координата z</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s second end point</source>
        <translation>Координата z другого кінця відрізка</translation>
    </message>
    <message>
        <source>Point B</source>
        <translation>Точка B</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of B</source>
        <translation>Три поля праворуч містять x, y і z точки B</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Heading of the two viewing angles</source>
        <translation>Заголовок двох кутів огляду</translation>
    </message>
    <message>
        <source>Horizontal viewing angle, degrees</source>
        <translation>Горизонтальний кут огляду, у градусах</translation>
    </message>
    <message>
        <source>Direction of view, turned from the x axis towards the y axis</source>
        <translation>Напрямок погляду, повернутий від осі x до осі y</translation>
    </message>
    <message>
        <source>Vertical viewing angle, degrees</source>
        <translation>Вертикальний кут огляду, у градусах</translation>
    </message>
    <message>
        <source>Height of the view above the x y plane</source>
        <translation>Кут нахилу напрямку погляду до площини xy</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Heading of the bounds of the world window</source>
        <translation>Заголовок меж області побудови</translation>
    </message>
    <message>
        <source>x bounds</source>
        <translation>Межі за x</translation>
    </message>
    <message>
        <source>The two fields to the right hold the x bounds</source>
        <translation>Два поля праворуч містять межі за x</translation>
    </message>
    <message>
        <source>y bounds</source>
        <translation>Межі за y</translation>
    </message>
    <message>
        <source>The two fields to the right hold the y bounds</source>
        <translation>Два поля праворуч містять межі за y</translation>
    </message>
    <message>
        <source>Lower x bound</source>
        <translation>Нижня межа за x</translation>
    </message>
    <message>
        <source>x at the left edge of the picture</source>
        <translation>x біля лівого краю рисунка</translation>
    </message>
    <message>
        <source>Upper x bound</source>
        <translation>Верхня межа за x</translation>
    </message>
    <message>
        <source>x at the right edge of the picture</source>
        <translation>x біля правого краю рисунка</translation>
    </message>
    <message>
        <source>Lower y bound</source>
        <translation>Нижня межа за y</translation>
    </message>
    <message>
        <source>y at the bottom edge of the picture</source>
        <translation>y біля нижнього краю рисунка</translation>
    </message>
    <message>
        <source>Upper y bound, computed</source>
        <translation>Верхня межа за y, обчислюється</translation>
    </message>
    <message>
        <source>y at the top edge of the picture; not editable, it follows from the other bounds and the picture&apos;s shape when you leave one of them</source>
        <translation>y біля верхнього краю рисунка; не редагується, випливає з інших меж і форми рисунка, коли ви залишаєте одне з їхніх полів</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Завершує програму</translation>
    </message>
    <message>
        <source>Rotate about the x axis</source>
        <translation>Обертання навколо осі x</translation>
    </message>
    <message>
        <source>Start turns the segment about x</source>
        <translation>Пуск обертає відрізок навколо x</translation>
    </message>
    <message>
        <source>Rotate about the y axis</source>
        <translation>Обертання навколо осі y</translation>
    </message>
    <message>
        <source>Start turns the segment about y</source>
        <translation>Пуск обертає відрізок навколо y</translation>
    </message>
    <message>
        <source>Rotate about the z axis</source>
        <translation>Обертання навколо осі z</translation>
    </message>
    <message>
        <source>Start turns the segment about z</source>
        <translation>Пуск обертає відрізок навколо z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Задати</translation>
    </message>
    <message>
        <source>Reads the fields, clears the picture and draws the axes and the segment</source>
        <translation>Зчитує поля, очищує рисунок і малює осі та відрізок</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Горизонтальний кут</translation>
    </message>
    <message>
        <source>Label of the horizontal viewing angle</source>
        <translation>Підпис горизонтального кута огляду</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Вертикальний кут</translation>
    </message>
    <message>
        <source>Label of the vertical viewing angle</source>
        <translation>Підпис вертикального кута огляду</translation>
    </message>
    <message>
        <source>Speed, 1 fastest, 10 slowest</source>
        <translation>Швидкість, 1 — найшвидше, 10 — найповільніше</translation>
    </message>
    <message>
        <source>Time between two steps of the turn: the position times 20 milliseconds</source>
        <translation>Час між двома кроками обертання: положення, помножене на 20 мілісекунд</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Heading of the speed bar</source>
        <translation>Заголовок повзунка швидкості</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Найшвидше</translation>
    </message>
    <message>
        <source>The top end of the speed bar</source>
        <translation>Верхній кінець повзунка швидкості</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Найповільніше</translation>
    </message>
    <message>
        <source>The bottom end of the speed bar</source>
        <translation>Нижній кінець повзунка швидкості</translation>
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
    <name>Guide</name>
    <message>
        <source>Keys in the picture</source>
        <translation>Клавіші на зображенні</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid: a short guide</source>
        <translation>Гіперболоїд обертання: короткий посібник</translation>
    </message>
    <message>
        <source>What you see</source>
        <translation>Що ви бачите</translation>
    </message>
    <message>
        <source>A straight segment AB turns about a coordinate axis. The program draws each of its positions over the last, and the family of lines traces the surface it sweeps: a hyperboloid of one sheet where AB and the axis are skew, a cone or a cylinder in special cases.</source>
        <translation>Відрізок AB обертається навколо координатної осі. Програма малює кожне його положення поверх попереднього, і сім’я прямих креслить поверхню, яку він замітає: однопорожнинний гіперболоїд, коли AB і вісь мимобіжні, а в особливих випадках конус або циліндр.</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>Задати і Пуск</translation>
    </message>
    <message>
        <source>Setting reads the fields, clears the picture and draws the axes in blue and the segment AB in red. Start turns the segment about the chosen axis in 80 steps of 4.5 degrees. Start during a run begins a second run inside the first. Exit ends the program.</source>
        <translation>Задати читає поля, очищає зображення і малює осі синім, а відрізок AB червоним. Пуск повертає відрізок навколо вибраної осі за 80 кроків по 4,5 градуса. Пуск під час обертання починає друге обертання всередині першого. Вихід завершує програму.</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>A and B are the end points of the segment (x, y, z). The horizontal angle turns the view from the x axis towards y, the vertical angle raises it above the xy plane, both in degrees. Under Scale, x gives the left and right edges of the picture and y its bottom edge; the upper y bound is computed when you leave one of these fields, so that the picture is not distorted. Write numbers with a point: 1.5, not 1,5. A segment with an end outside the picture is not drawn; a value that cannot work, such as two equal x bounds, opens an error box.</source>
        <translation>A і B — кінці відрізка (x, y, z). Горизонтальний кут повертає вигляд від осі x до y, вертикальний піднімає його над площиною xy, обидва в градусах. У розділі Масштаб x задає лівий і правий краї зображення, а y — його нижній край; верхня межа y обчислюється, коли ви залишаєте одне з цих полів, щоб зображення не спотворювалося. Пишіть числа з крапкою: 1.5, а не 1,5. Відрізок, кінець якого лежить поза зображенням, не малюється; неможливе значення, наприклад дві однакові межі x, відкриває вікно помилки.</translation>
    </message>
    <message>
        <source>Axis and speed</source>
        <translation>Вісь і швидкість</translation>
    </message>
    <message>
        <source>The three round buttons choose the axis that Start turns about. The speed bar sets the pace: at the top 20 milliseconds a step, at the bottom 200.</source>
        <translation>Три круглі кнопки вибирають вісь, навколо якої обертає Пуск. Повзунок швидкості задає темп: угорі 20 мілісекунд на крок, унизу 200.</translation>
    </message>
    <message>
        <source>Looking around</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Drag the picture to turn the view, or use the arrow keys. The wheel, a pinch of two fingers, + and - zoom. The angle and window fields follow, and every line drawn so far stays in the picture. Reset view (Home) goes back to the view of the last Setting.</source>
        <translation>Перетягуйте зображення, щоб повернути вигляд, або користуйтеся стрілками. Коліщатко, щипок двома пальцями, + і - масштабують. Поля кутів і області побудови стежать за виглядом, і кожна вже намальована пряма лишається на зображенні. Скинути вигляд (Home) повертає вигляд останнього «Задати».</translation>
    </message>
    <message>
        <source>Copying, saving and sharing</source>
        <translation>Копіювання, збереження й поширення</translation>
    </message>
    <message>
        <source>On the desktop, a right click on the picture opens its menu: copy the picture, save it (PNG or SVG) or print it, copy a link, the Surface window, full screen. In the web edition the buttons under Copy link save, copy, share and print the picture. A link holds the panel&apos;s fields and the runs made since the last Setting: opened in a browser, or given to the desktop program with --view, it fills them in, presses Setting and makes the runs again.</source>
        <translation>У настільній версії клацання правою кнопкою на зображенні відкриває його меню: копіювати зображення, зберегти його (PNG або SVG) чи надрукувати, копіювати посилання, вікно Поверхня, на весь екран. У веб-версії кнопки під «Копіювати посилання» зберігають зображення, копіюють його, діляться ним і друкують його. Посилання містить поля панелі й обертання, виконані після останнього «Задати»: відкрите в браузері або передане настільній програмі через --view, воно заповнює поля, натискає «Задати» і повторює обертання.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn the view; with Shift, by a smaller step.</source>
        <translation>Повернути вигляд; із Shift — на менший крок.</translation>
    </message>
    <message>
        <source>Zoom in and out about the picture&apos;s middle.</source>
        <translation>Збільшити й зменшити відносно середини зображення.</translation>
    </message>
    <message>
        <source>Zoom in and out, also while the picture lacks the focus.</source>
        <translation>Збільшити й зменшити, навіть коли зображення не у фокусі.</translation>
    </message>
    <message>
        <source>Reset view: back to the view of the last Setting.</source>
        <translation>Скинути вигляд: повернутися до вигляду останнього «Задати».</translation>
    </message>
    <message>
        <source>Full screen, and back.</source>
        <translation>На весь екран і назад.</translation>
    </message>
    <message>
        <source>Leave full screen.</source>
        <translation>Вийти з повноекранного режиму.</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard.</source>
        <translation>Копіювати зображення в буфер обміну.</translation>
    </message>
    <message>
        <source>Save the picture as a file.</source>
        <translation>Зберегти зображення у файл.</translation>
    </message>
    <message>
        <source>Show the control panel again.</source>
        <translation>Знову показати панель керування.</translation>
    </message>
    <message>
        <source>Open the Surface window.</source>
        <translation>Відкрити вікно Поверхня.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu.</source>
        <translation>Відкрити меню зображення.</translation>
    </message>
    <message>
        <source>Open the guide.</source>
        <translation>Відкрити посібник.</translation>
    </message>
    <message>
        <source>Print the picture.</source>
        <translation>Надрукувати зображення.</translation>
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
    <message>
        <source>Link copied</source>
        <translation>Посилання скопійовано</translation>
    </message>
    <message>
        <source>The browser refused the clipboard: the link is in the address bar</source>
        <translation>Браузер не надав доступу до буфера обміну: посилання в адресному рядку</translation>
    </message>
    <message>
        <source>The browser refused the clipboard</source>
        <translation>Браузер не надав доступу до буфера обміну</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Копіювати посилання</translation>
    </message>
    <message>
        <source>Puts an address that opens the page with the panel&apos;s fields as they are now on the clipboard</source>
        <translation>Копіює до буфера обміну адресу, що відкриває сторінку з поточними значеннями полів панелі</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>Shows the picture alone on the whole screen, as F11 does; Escape, F11 or this button come back</source>
        <translation>Показує лише зображення на весь екран, як F11; Escape, F11 або ця кнопка повертають назад</translation>
    </message>
    <message>
        <source>Shows or hides what a whole turn of the segment sweeps: its name, equation and gorge</source>
        <translation>Показує або ховає, що описує повний оберт відрізка: назву, рівняння і горлове коло</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>A new version is ready:</source>
        <translation>Нова версія готова:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезавантажити</translation>
    </message>
    <message>
        <source>This browser cannot run the program. Open the page in a current browser.</source>
        <translation>Цей браузер не може запустити програму. Відкрийте сторінку в сучасному браузері.</translation>
    </message>
    <message>
        <source>The program could not be loaded. Reload the page; if that does not help, tell whoever looks after this site.</source>
        <translation>Не вдалося завантажити програму. Перезавантажте сторінку; якщо це не допоможе, повідомте того, хто обслуговує цей сайт.</translation>
    </message>
    <message>
        <source>The picture could not be saved</source>
        <translation>Не вдалося зберегти зображення</translation>
    </message>
    <message>
        <source>The picture holds more lines than the page remembers: save it as PNG</source>
        <translation>Зображення має більше ліній, ніж сторінка запам’ятовує: збережіть його в PNG</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Зображення скопійовано</translation>
    </message>
    <message>
        <source>The picture could not be shared</source>
        <translation>Не вдалося поділитися зображенням</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Зберегти зображення</translation>
    </message>
    <message>
        <source>Saves the picture as it is now, 500 by 500 pixels, as hyperboloid.png</source>
        <translation>Зберігає зображення в теперішньому вигляді, 500 на 500 пікселів, як hyperboloid.png</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Копіювати зображення</translation>
    </message>
    <message>
        <source>Puts the picture as it is now on the clipboard as an image</source>
        <translation>Поміщає зображення в теперішньому вигляді в буфер обміну</translation>
    </message>
    <message>
        <source>Share picture</source>
        <translation>Поділитися зображенням</translation>
    </message>
    <message>
        <source>Hands the picture to another app, as a message or a mail</source>
        <translation>Передає зображення іншому застосунку, повідомленням або листом</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Зберегти як SVG</translation>
    </message>
    <message>
        <source>Saves the picture as lines that stay sharp at any size, with the fields&apos; values under it, as hyperboloid.svg</source>
        <translation>Зберігає зображення лініями, які лишаються чіткими за будь-якого розміру, зі значеннями полів під ним, як hyperboloid.svg</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Prints the picture on one page, large, with the fields&apos; values under it</source>
        <translation>Друкує зображення великим на одній сторінці, зі значеннями полів під ним</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.</source>
        <translation>Перетягуйте його або натискайте клавіші зі стрілками, щоб повернути вигляд; коліщатко миші, + і - змінюють масштаб.</translation>
    </message>
    <message>
        <source>The view window; it holds the picture</source>
        <translation>Вікно перегляду; у ньому зображення</translation>
    </message>
    <message>
        <source>Picture frame</source>
        <translation>Рамка зображення</translation>
    </message>
    <message>
        <source>The raised frame around the picture</source>
        <translation>Опукла рамка навколо зображення</translation>
    </message>
    <message>
        <source>Picture of the hyperboloid</source>
        <translation>Зображення гіперболоїда</translation>
    </message>
    <message>
        <source>The coordinate axes in blue and every position of the segment in red, in a parallel projection. The Menu key or Shift+F10 opens its menu: copy, save, copy a link, show the control panel, reset the view, full screen.</source>
        <translation>Осі координат синім і кожне положення відрізка червоним, у паралельній проєкції. Клавіша меню або Shift+F10 відкриває його меню: копіювати, зберегти, копіювати посилання, показати панель керування, скинути вигляд, на весь екран.</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Скинути вигляд</translation>
    </message>
    <message>
        <source>Back to the angles and the window of the last Setting</source>
        <translation>Повертає кути й область побудови останнього «Задати»</translation>
    </message>
    <message>
        <source>%1 of %2 lines reach beyond the picture: switch on Lines up to the edge</source>
        <translation>%1 з %2 ліній виходять за межі зображення: увімкніть «Лінії до краю»</translation>
    </message>
    <message>
        <source>Lines up to the edge</source>
        <translation>Лінії до краю</translation>
    </message>
    <message>
        <source>Seen from a horizontal angle of %1° and a vertical angle of %2°; x from %3 to %4, y from %5 to %6.</source>
        <translation>Вигляд під горизонтальним кутом %1° і вертикальним кутом %2°; x від %3 до %4, y від %5 до %6.</translation>
    </message>
    <message>
        <source>Drag to turn, wheel to zoom, right-click for more</source>
        <translation>Перетягніть, щоб повернути, коліщатко — масштаб, правий клац — ще</translation>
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
    <message>
        <source>Copy link</source>
        <translation>Копіювати посилання</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>Surface...</source>
        <translation>Поверхня...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Друк...</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Не вдалося надрукувати зображення.</translation>
    </message>
    <message>
        <source>The picture holds more lines than the program remembers, so it cannot be drawn again as a vector picture. Save it as PNG.</source>
        <translation>Зображення має більше ліній, ніж програма запам’ятовує, тому його не можна знову намалювати як векторне. Збережіть його в PNG.</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>no display could be reached (DISPLAY is not set)</source>
        <translation>не вдалося під’єднатися до дисплея (DISPLAY не задано)</translation>
    </message>
    <message>
        <source>no display could be reached (-display is empty)</source>
        <translation>не вдалося під’єднатися до дисплея (-display порожній)</translation>
    </message>
    <message>
        <source>no display could be reached (DISPLAY is empty)</source>
        <translation>не вдалося під’єднатися до дисплея (DISPLAY порожня)</translation>
    </message>
    <message>
        <source>no display could be reached (is %1 a running X server?)</source>
        <translation>не вдалося під’єднатися до дисплея (чи запущено X-сервер %1?)</translation>
    </message>
</context>
<context>
    <name>Surface</name>
    <message>
        <source>A hyperboloid of one sheet: AB is skew to the axis</source>
        <translation>Однопорожнинний гіперболоїд: AB і вісь мимобіжні</translation>
    </message>
    <message>
        <source>A cone: the line AB meets the axis</source>
        <translation>Конус: пряма AB перетинає вісь</translation>
    </message>
    <message>
        <source>A double cone: the line AB meets the axis inside the segment</source>
        <translation>Подвійний конус: пряма AB перетинає вісь усередині відрізка</translation>
    </message>
    <message>
        <source>A cylinder: AB is parallel to the axis</source>
        <translation>Циліндр: AB паралельний осі</translation>
    </message>
    <message>
        <source>A flat ring: AB is perpendicular to the axis</source>
        <translation>Плоске кільце: AB перпендикулярний до осі</translation>
    </message>
    <message>
        <source>A disc: AB is perpendicular to the axis and meets it</source>
        <translation>Круг: AB перпендикулярний до осі й перетинає її</translation>
    </message>
    <message>
        <source>No surface: AB lies on the axis, and a turn leaves it in place</source>
        <translation>Поверхні немає: AB лежить на осі, і поворот лишає його на місці</translation>
    </message>
    <message>
        <source>A circle: A and B are the same point</source>
        <translation>Коло: A і B — одна й та сама точка</translation>
    </message>
    <message>
        <source>A point: A and B are the same point, on the axis</source>
        <translation>Точка: A і B — одна й та сама точка на осі</translation>
    </message>
    <message>
        <source>Equation: %1</source>
        <translation>Рівняння: %1</translation>
    </message>
    <message>
        <source>Standard form: %1</source>
        <translation>Канонічне рівняння: %1</translation>
    </message>
    <message>
        <source>Gorge (the narrowest circle): radius %1 at %2</source>
        <translation>Горлове коло (найвужче): радіус %1 при %2</translation>
    </message>
    <message>
        <source>The gorge lies on the traced part.</source>
        <translation>Горлове коло лежить на побудованій частині.</translation>
    </message>
    <message>
        <source>The gorge lies outside the traced part.</source>
        <translation>Горлове коло лежить поза побудованою частиною.</translation>
    </message>
    <message>
        <source>Vertex at %1</source>
        <translation>Вершина при %1</translation>
    </message>
    <message>
        <source>The vertex is the end A.</source>
        <translation>Вершина — кінець A.</translation>
    </message>
    <message>
        <source>The vertex is the end B.</source>
        <translation>Вершина — кінець B.</translation>
    </message>
    <message>
        <source>The vertex lies outside the traced part.</source>
        <translation>Вершина лежить поза побудованою частиною.</translation>
    </message>
    <message>
        <source>Radius %1</source>
        <translation>Радіус %1</translation>
    </message>
    <message>
        <source>Inner radius %1, outer radius %2</source>
        <translation>Внутрішній радіус %1, зовнішній радіус %2</translation>
    </message>
    <message>
        <source>Radius at A: %1, at B: %2</source>
        <translation>Радіус в A: %1, в B: %2</translation>
    </message>
    <message>
        <source>Traced: %1</source>
        <translation>Побудовано: %1</translation>
    </message>
</context>
<context>
    <name>SurfaceWindow</name>
    <message>
        <source>Surface</source>
        <translation>Поверхня</translation>
    </message>
    <message>
        <source>What a whole turn of the segment AB about the chosen axis sweeps</source>
        <translation>Що описує повний оберт відрізка AB навколо вибраної осі</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>Побудована поверхня</translation>
    </message>
    <message>
        <source>Letters at the axes</source>
        <translation>Літери біля осей</translation>
    </message>
    <message>
        <source>Gorge circle</source>
        <translation>Горлове коло</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Меридіан</translation>
    </message>
    <message>
        <source>Second family of lines</source>
        <translation>Друга сім’я прямих</translation>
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
