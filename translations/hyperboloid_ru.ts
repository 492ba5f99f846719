<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>About</name>
    <message>
        <source>Rotational Hyperboloid %1</source>
        <translation>Гиперболоид вращения %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: you may use, copy, change and share it, also with your students.</source>
        <translation>Свободная программа под лицензией MIT: её можно использовать, копировать, изменять и передавать, в том числе своим ученикам.</translation>
    </message>
    <message>
        <source>Source code: %1</source>
        <translation>Исходный код: %1</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Языки: %1.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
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
    <message>
        <source>link</source>
        <translation>ссылка</translation>
    </message>
    <message>
        <source>Open the view that a link describes.</source>
        <translation>Открыть вид, описанный ссылкой.</translation>
    </message>
    <message>
        <source>A link, as &quot;Copy link&quot; in the picture&apos;s menu writes it, fills the panel&apos;s
fields and presses Setting (and Start where it says &quot;start&quot;), for example:</source>
        <translation>Ссылка в том виде, в каком её записывает «Копировать ссылку» в меню
изображения, заполняет поля панели и нажимает «Задать» (и «Пуск», если в ней
есть «start»), например:</translation>
    </message>
    <message>
        <source>In the picture window, drag the picture to turn the view, and zoom with
the wheel or by pinching; a right click opens the picture&apos;s menu. Keys:</source>
        <translation>В окне изображения перетаскивайте изображение, чтобы повернуть вид, и
масштабируйте колёсиком или щипком; щелчок правой кнопкой открывает меню
изображения. Клавиши:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Панель управления</translation>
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
        <translation>Отрезок</translation>
    </message>
    <message>
        <source>B =</source>
        <translation>B =</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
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
        <translation>Выход</translation>
    </message>
    <message>
        <source>Rot. round x</source>
        <translation>Вокруг оси x</translation>
    </message>
    <message>
        <source>Rot round y</source>
        <translation>Вокруг оси y</translation>
    </message>
    <message>
        <source>Rot round z</source>
        <translation>Вокруг оси z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Horiz. angle</source>
        <translation>Гориз. угол</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Верт. угол</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>max</source>
        <translation>макс</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
</context>
<context>
    <name>ControlPanelAccessible</name>
    <message>
        <source>Control panel</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>The segment&apos;s end points, the viewing angles, the world window, the axis of rotation and the speed</source>
        <translation>Концы отрезка, углы обзора, границы области построения, ось вращения и скорость</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Turns the segment once about the chosen axis in 80 steps, drawing every position over the picture</source>
        <translation>Поворачивает отрезок один раз вокруг выбранной оси за 80 шагов, рисуя каждое положение поверх рисунка</translation>
    </message>
    <message>
        <source>A, x coordinate</source>
        <translation>A, координата x</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s first end point</source>
        <translation>Координата x первого конца отрезка</translation>
    </message>
    <message>
        <source>A, y coordinate</source>
        <translation>A, координата y</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s first end point</source>
        <translation>Координата y первого конца отрезка</translation>
    </message>
    <message>
        <source>Point A</source>
        <translation>Точка A</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of A</source>
        <translation>Три поля справа содержат x, y и z точки A</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Отрезок</translation>
    </message>
    <message>
        <source>Heading of the segment&apos;s two end points</source>
        <translation>Заголовок двух концов отрезка</translation>
    </message>
    <message>
        <source>A, z coordinate</source>
        <translation>A, координата z</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s first end point</source>
        <translation>Координата z первого конца отрезка</translation>
    </message>
    <message>
        <source>B, x coordinate</source>
        <translation>B, координата x</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s second end point</source>
        <translation>Координата x второго конца отрезка</translation>
    </message>
    <message>
        <source>B, y coordinate</source>
        <translation>B, координата y</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s second end point</source>
        <translation>Координата y второго конца отрезка</translation>
    </message>
    <message>
        <source>B, z coordinate</source>
        <translation>B, координата z</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s second end point</source>
        <translation>Координата z второго конца отрезка</translation>
    </message>
    <message>
        <source>Point B</source>
        <translation>Точка B</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of B</source>
        <translation>Три поля справа содержат x, y и z точки B</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Heading of the two viewing angles</source>
        <translation>Заголовок двух углов обзора</translation>
    </message>
    <message>
        <source>Horizontal viewing angle, degrees</source>
        <translation>Горизонтальный угол обзора, в градусах</translation>
    </message>
    <message>
        <source>Direction of view, turned from the x axis towards the y axis</source>
        <translation>Направление взгляда, повёрнутое от оси x к оси y</translation>
    </message>
    <message>
        <source>Vertical viewing angle, degrees</source>
        <translation>Вертикальный угол обзора, в градусах</translation>
    </message>
    <message>
        <source>Height of the view above the x y plane</source>
        <translation>Угол наклона направления взгляда к плоскости xy</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Heading of the bounds of the world window</source>
        <translation>Заголовок границ области построения</translation>
    </message>
    <message>
        <source>x bounds</source>
        <translation>Границы по x</translation>
    </message>
    <message>
        <source>The two fields to the right hold the x bounds</source>
        <translation>Два поля справа содержат границы по x</translation>
    </message>
    <message>
        <source>y bounds</source>
        <translation>Границы по y</translation>
    </message>
    <message>
        <source>The two fields to the right hold the y bounds</source>
        <translation>Два поля справа содержат границы по y</translation>
    </message>
    <message>
        <source>Lower x bound</source>
        <translation>Нижняя граница по x</translation>
    </message>
    <message>
        <source>x at the left edge of the picture</source>
        <translation>x у левого края рисунка</translation>
    </message>
    <message>
        <source>Upper x bound</source>
        <translation>Верхняя граница по x</translation>
    </message>
    <message>
        <source>x at the right edge of the picture</source>
        <translation>x у правого края рисунка</translation>
    </message>
    <message>
        <source>Lower y bound</source>
        <translation>Нижняя граница по y</translation>
    </message>
    <message>
        <source>y at the bottom edge of the picture</source>
        <translation>y у нижнего края рисунка</translation>
    </message>
    <message>
        <source>Upper y bound, computed</source>
        <translation>Верхняя граница по y, вычисляется</translation>
    </message>
    <message>
        <source>y at the top edge of the picture; not editable, it follows from the other bounds and the picture&apos;s shape when you leave one of them</source>
        <translation>y у верхнего края рисунка; не редактируется, следует из остальных границ и формы рисунка, когда вы покидаете одно из их полей</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Завершает программу</translation>
    </message>
    <message>
        <source>Rotate about the x axis</source>
        <translation>Вращение вокруг оси x</translation>
    </message>
    <message>
        <source>Start turns the segment about x</source>
        <translation>Пуск вращает отрезок вокруг x</translation>
    </message>
    <message>
        <source>Rotate about the y axis</source>
        <translation>Вращение вокруг оси y</translation>
    </message>
    <message>
        <source>Start turns the segment about y</source>
        <translation>Пуск вращает отрезок вокруг y</translation>
    </message>
    <message>
        <source>Rotate about the z axis</source>
        <translation>Вращение вокруг оси z</translation>
    </message>
    <message>
        <source>Start turns the segment about z</source>
        <translation>Пуск вращает отрезок вокруг z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Reads the fields, clears the picture and draws the axes and the segment</source>
        <translation>Считывает поля, очищает рисунок и рисует оси и отрезок</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Горизонтальный угол</translation>
    </message>
    <message>
        <source>Label of the horizontal viewing angle</source>
        <translation>Подпись горизонтального угла обзора</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Вертикальный угол</translation>
    </message>
    <message>
        <source>Label of the vertical viewing angle</source>
        <translation>Подпись вертикального угла обзора</translation>
    </message>
    <message>
        <source>Speed, 1 fastest, 10 slowest</source>
        <translation>Скорость, 1 — самая высокая, 10 — самая низкая</translation>
    </message>
    <message>
        <source>Time between two steps of the turn: the position times 20 milliseconds</source>
        <translation>Время между двумя шагами поворота: положение, умноженное на 20 миллисекунд</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Heading of the speed bar</source>
        <translation>Заголовок ползунка скорости</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Быстрее всего</translation>
    </message>
    <message>
        <source>The top end of the speed bar</source>
        <translation>Верхний конец ползунка скорости</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Медленнее всего</translation>
    </message>
    <message>
        <source>The bottom end of the speed bar</source>
        <translation>Нижний конец ползунка скорости</translation>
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
    <name>Guide</name>
    <message>
        <source>Keys in the picture</source>
        <translation>Клавиши на изображении</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid: a short guide</source>
        <translation>Гиперболоид вращения: краткое руководство</translation>
    </message>
    <message>
        <source>What you see</source>
        <translation>Что вы видите</translation>
    </message>
    <message>
        <source>A straight segment AB turns about a coordinate axis. The program draws each of its positions over the last, and the family of lines traces the surface it sweeps: a hyperboloid of one sheet where AB and the axis are skew, a cone or a cylinder in special cases.</source>
        <translation>Отрезок AB вращается вокруг координатной оси. Программа рисует каждое его положение поверх предыдущего, и семейство прямых вычерчивает поверхность, которую он заметает: однополостный гиперболоид, если AB и ось скрещиваются, а в особых случаях конус или цилиндр.</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>Задать и Пуск</translation>
    </message>
    <message>
        <source>Setting reads the fields, clears the picture and draws the axes in blue and the segment AB in red. Start turns the segment about the chosen axis in 80 steps of 4.5 degrees. Start during a run begins a second run inside the first. Exit ends the program.</source>
        <translation>Задать читает поля, очищает изображение и рисует оси синим, а отрезок AB красным. Пуск поворачивает отрезок вокруг выбранной оси за 80 шагов по 4,5 градуса. Пуск во время вращения начинает второе вращение внутри первого. Выход завершает программу.</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>A and B are the end points of the segment (x, y, z). The horizontal angle turns the view from the x axis towards y, the vertical angle raises it above the xy plane, both in degrees. Under Scale, x gives the left and right edges of the picture and y its bottom edge; the upper y bound is computed when you leave one of these fields, so that the picture is not distorted. Write numbers with a point: 1.5, not 1,5. A segment with an end outside the picture is not drawn; a value that cannot work, such as two equal x bounds, opens an error box.</source>
        <translation>A и B — концы отрезка (x, y, z). Горизонтальный угол поворачивает вид от оси x к y, вертикальный поднимает его над плоскостью xy, оба в градусах. В разделе Масштаб x задаёт левый и правый края изображения, а y — его нижний край; верхняя граница y вычисляется, когда вы покидаете одно из этих полей, чтобы изображение не искажалось. Пишите числа с точкой: 1.5, а не 1,5. Отрезок, конец которого лежит вне изображения, не рисуется; невозможное значение, например две равные границы x, открывает окно ошибки.</translation>
    </message>
    <message>
        <source>Axis and speed</source>
        <translation>Ось и скорость</translation>
    </message>
    <message>
        <source>The three round buttons choose the axis that Start turns about. The speed bar sets the pace: at the top 20 milliseconds a step, at the bottom 200.</source>
        <translation>Три круглые кнопки выбирают ось, вокруг которой вращает Пуск. Ползунок скорости задаёт темп: вверху 20 миллисекунд на шаг, внизу 200.</translation>
    </message>
    <message>
        <source>Looking around</source>
        <translation>Осмотр</translation>
    </message>
    <message>
        <source>Drag the picture to turn the view, or use the arrow keys. The wheel, a pinch of two fingers, + and - zoom. The angle and window fields follow, and every line drawn so far stays in the picture. Reset view (Home) goes back to the view of the last Setting.</source>
        <translation>Перетаскивайте изображение, чтобы повернуть вид, или пользуйтесь стрелками. Колёсико, щипок двумя пальцами, + и - масштабируют. Поля углов и области построения следуют за видом, и каждая уже нарисованная прямая остаётся на изображении. Сбросить вид (Home) возвращает вид последнего «Задать».</translation>
    </message>
    <message>
        <source>Copying, saving and sharing</source>
        <translation>Копирование, сохранение и обмен</translation>
    </message>
    <message>
        <source>On the desktop, a right click on the picture opens its menu: copy the picture, save it (PNG or SVG) or print it, copy a link, the Surface window, full screen. In the web edition the buttons under Copy link save, copy, share and print the picture. A link holds the panel&apos;s fields and the runs made since the last Setting: opened in a browser, or given to the desktop program with --view, it fills them in, presses Setting and makes the runs again.</source>
        <translation>В настольной версии щелчок правой кнопкой по изображению открывает его меню: копировать изображение, сохранить его (PNG или SVG) или напечатать, копировать ссылку, окно Поверхность, во весь экран. В веб-версии кнопки под «Копировать ссылку» сохраняют изображение, копируют его, делятся им и печатают его. Ссылка содержит поля панели и вращения, выполненные после последнего «Задать»: открытая в браузере или переданная настольной программе через --view, она заполняет поля, нажимает «Задать» и повторяет вращения.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn the view; with Shift, by a smaller step.</source>
        <translation>Повернуть вид; с Shift — на меньший шаг.</translation>
    </message>
    <message>
        <source>Zoom in and out about the picture&apos;s middle.</source>
        <translation>Увеличить и уменьшить относительно середины изображения.</translation>
    </message>
    <message>
        <source>Zoom in and out, also while the picture lacks the focus.</source>
        <translation>Увеличить и уменьшить, даже когда изображение не в фокусе.</translation>
    </message>
    <message>
        <source>Reset view: back to the view of the last Setting.</source>
        <translation>Сбросить вид: вернуться к виду последнего «Задать».</translation>
    </message>
    <message>
        <source>Full screen, and back.</source>
        <translation>Во весь экран и обратно.</translation>
    </message>
    <message>
        <source>Leave full screen.</source>
        <translation>Выйти из полноэкранного режима.</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard.</source>
        <translation>Копировать изображение в буфер обмена.</translation>
    </message>
    <message>
        <source>Save the picture as a file.</source>
        <translation>Сохранить изображение в файл.</translation>
    </message>
    <message>
        <source>Show the control panel again.</source>
        <translation>Снова показать панель управления.</translation>
    </message>
    <message>
        <source>Open the Surface window.</source>
        <translation>Открыть окно Поверхность.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu.</source>
        <translation>Открыть меню изображения.</translation>
    </message>
    <message>
        <source>Open the guide.</source>
        <translation>Открыть руководство.</translation>
    </message>
    <message>
        <source>Print the picture.</source>
        <translation>Напечатать изображение.</translation>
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
    <message>
        <source>Link copied</source>
        <translation>Ссылка скопирована</translation>
    </message>
    <message>
        <source>The browser refused the clipboard: the link is in the address bar</source>
        <translation>Браузер не дал доступа к буферу обмена: ссылка в адресной строке</translation>
    </message>
    <message>
        <source>The browser refused the clipboard</source>
        <translation>Браузер не дал доступа к буферу обмена</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>Puts an address that opens the page with the panel&apos;s fields as they are now on the clipboard</source>
        <translation>Копирует в буфер обмена адрес, открывающий страницу с текущими значениями полей панели</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Shows the picture alone on the whole screen, as F11 does; Escape, F11 or this button come back</source>
        <translation>Показывает только изображение на весь экран, как F11; Escape, F11 или эта кнопка возвращают обратно</translation>
    </message>
    <message>
        <source>Shows or hides what a whole turn of the segment sweeps: its name, equation and gorge</source>
        <translation>Показывает или скрывает, что описывает полный оборот отрезка: название, уравнение и горловую окружность</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>A new version is ready:</source>
        <translation>Готова новая версия:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>This browser cannot run the program. Open the page in a current browser.</source>
        <translation>Этот браузер не может запустить программу. Откройте страницу в современном браузере.</translation>
    </message>
    <message>
        <source>The program could not be loaded. Reload the page; if that does not help, tell whoever looks after this site.</source>
        <translation>Не удалось загрузить программу. Перезагрузите страницу; если это не поможет, сообщите тому, кто обслуживает этот сайт.</translation>
    </message>
    <message>
        <source>The picture could not be saved</source>
        <translation>Не удалось сохранить изображение</translation>
    </message>
    <message>
        <source>The picture holds more lines than the page remembers: save it as PNG</source>
        <translation>В изображении больше линий, чем страница запоминает: сохраните его в PNG</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Изображение скопировано</translation>
    </message>
    <message>
        <source>The picture could not be shared</source>
        <translation>Не удалось поделиться изображением</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Saves the picture as it is now, 500 by 500 pixels, as hyperboloid.png</source>
        <translation>Сохраняет изображение в нынешнем виде, 500 на 500 пикселей, как hyperboloid.png</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Копировать изображение</translation>
    </message>
    <message>
        <source>Puts the picture as it is now on the clipboard as an image</source>
        <translation>Помещает изображение в нынешнем виде в буфер обмена</translation>
    </message>
    <message>
        <source>Share picture</source>
        <translation>Поделиться изображением</translation>
    </message>
    <message>
        <source>Hands the picture to another app, as a message or a mail</source>
        <translation>Передаёт изображение другому приложению, сообщением или письмом</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Сохранить как SVG</translation>
    </message>
    <message>
        <source>Saves the picture as lines that stay sharp at any size, with the fields&apos; values under it, as hyperboloid.svg</source>
        <translation>Сохраняет изображение линиями, которые остаются чёткими при любом размере, со значениями полей под ним, как hyperboloid.svg</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Prints the picture on one page, large, with the fields&apos; values under it</source>
        <translation>Печатает изображение крупно на одной странице, со значениями полей под ним</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.</source>
        <translation>Перетаскивайте его или нажимайте клавиши со стрелками, чтобы повернуть вид; колесо мыши, + и - меняют масштаб.</translation>
    </message>
    <message>
        <source>The view window; it holds the picture</source>
        <translation>Окно просмотра; в нём изображение</translation>
    </message>
    <message>
        <source>Picture frame</source>
        <translation>Рамка изображения</translation>
    </message>
    <message>
        <source>The raised frame around the picture</source>
        <translation>Выпуклая рамка вокруг изображения</translation>
    </message>
    <message>
        <source>Picture of the hyperboloid</source>
        <translation>Изображение гиперболоида</translation>
    </message>
    <message>
        <source>The coordinate axes in blue and every position of the segment in red, in a parallel projection. The Menu key or Shift+F10 opens its menu: copy, save, copy a link, show the control panel, reset the view, full screen.</source>
        <translation>Оси координат синим и каждое положение отрезка красным, в параллельной проекции. Клавиша меню или Shift+F10 открывает его меню: копировать, сохранить, копировать ссылку, показать панель управления, сбросить вид, во весь экран.</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Сбросить вид</translation>
    </message>
    <message>
        <source>Back to the angles and the window of the last Setting</source>
        <translation>Возвращает углы и область построения последнего «Задать»</translation>
    </message>
    <message>
        <source>%1 of %2 lines reach beyond the picture: switch on Lines up to the edge</source>
        <translation>%1 из %2 линий выходят за пределы изображения: включите «Линии до края»</translation>
    </message>
    <message>
        <source>Lines up to the edge</source>
        <translation>Линии до края</translation>
    </message>
    <message>
        <source>Seen from a horizontal angle of %1° and a vertical angle of %2°; x from %3 to %4, y from %5 to %6.</source>
        <translation>Вид под горизонтальным углом %1° и вертикальным углом %2°; x от %3 до %4, y от %5 до %6.</translation>
    </message>
    <message>
        <source>Drag to turn, wheel to zoom, right-click for more</source>
        <translation>Перетащите, чтобы повернуть, колёсико — масштаб, правый щелчок — ещё</translation>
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
    <message>
        <source>Copy link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Surface...</source>
        <translation>Поверхность...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Печать...</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Не удалось напечатать изображение.</translation>
    </message>
    <message>
        <source>The picture holds more lines than the program remembers, so it cannot be drawn again as a vector picture. Save it as PNG.</source>
        <translation>В изображении больше линий, чем программа запоминает, поэтому его нельзя заново нарисовать как векторное. Сохраните его в PNG.</translation>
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
    <name>Surface</name>
    <message>
        <source>A hyperboloid of one sheet: AB is skew to the axis</source>
        <translation>Однополостный гиперболоид: AB и ось скрещиваются</translation>
    </message>
    <message>
        <source>A cone: the line AB meets the axis</source>
        <translation>Конус: прямая AB пересекает ось</translation>
    </message>
    <message>
        <source>A double cone: the line AB meets the axis inside the segment</source>
        <translation>Двойной конус: прямая AB пересекает ось внутри отрезка</translation>
    </message>
    <message>
        <source>A cylinder: AB is parallel to the axis</source>
        <translation>Цилиндр: AB параллелен оси</translation>
    </message>
    <message>
        <source>A flat ring: AB is perpendicular to the axis</source>
        <translation>Плоское кольцо: AB перпендикулярен оси</translation>
    </message>
    <message>
        <source>A disc: AB is perpendicular to the axis and meets it</source>
        <translation>Круг: AB перпендикулярен оси и пересекает её</translation>
    </message>
    <message>
        <source>No surface: AB lies on the axis, and a turn leaves it in place</source>
        <translation>Поверхности нет: AB лежит на оси, и поворот оставляет его на месте</translation>
    </message>
    <message>
        <source>A circle: A and B are the same point</source>
        <translation>Окружность: A и B — одна и та же точка</translation>
    </message>
    <message>
        <source>A point: A and B are the same point, on the axis</source>
        <translation>Точка: A и B — одна и та же точка на оси</translation>
    </message>
    <message>
        <source>Equation: %1</source>
        <translation>Уравнение: %1</translation>
    </message>
    <message>
        <source>Standard form: %1</source>
        <translation>Каноническое уравнение: %1</translation>
    </message>
    <message>
        <source>Gorge (the narrowest circle): radius %1 at %2</source>
        <translation>Горловая окружность (самая узкая): радиус %1 при %2</translation>
    </message>
    <message>
        <source>The gorge lies on the traced part.</source>
        <translation>Горловая окружность лежит на построенной части.</translation>
    </message>
    <message>
        <source>The gorge lies outside the traced part.</source>
        <translation>Горловая окружность лежит вне построенной части.</translation>
    </message>
    <message>
        <source>Vertex at %1</source>
        <translation>Вершина при %1</translation>
    </message>
    <message>
        <source>The vertex is the end A.</source>
        <translation>Вершина — конец A.</translation>
    </message>
    <message>
        <source>The vertex is the end B.</source>
        <translation>Вершина — конец B.</translation>
    </message>
    <message>
        <source>The vertex lies outside the traced part.</source>
        <translation>Вершина лежит вне построенной части.</translation>
    </message>
    <message>
        <source>Radius %1</source>
        <translation>Радиус %1</translation>
    </message>
    <message>
        <source>Inner radius %1, outer radius %2</source>
        <translation>Внутренний радиус %1, внешний радиус %2</translation>
    </message>
    <message>
        <source>Radius at A: %1, at B: %2</source>
        <translation>Радиус в A: %1, в B: %2</translation>
    </message>
    <message>
        <source>Traced: %1</source>
        <translation>Построено: %1</translation>
    </message>
</context>
<context>
    <name>SurfaceWindow</name>
    <message>
        <source>Surface</source>
        <translation>Поверхность</translation>
    </message>
    <message>
        <source>What a whole turn of the segment AB about the chosen axis sweeps</source>
        <translation>Что описывает полный оборот отрезка AB вокруг выбранной оси</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>Построенная поверхность</translation>
    </message>
    <message>
        <source>Letters at the axes</source>
        <translation>Буквы у осей</translation>
    </message>
    <message>
        <source>Gorge circle</source>
        <translation>Горловая окружность</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Меридиан</translation>
    </message>
    <message>
        <source>Second family of lines</source>
        <translation>Второе семейство прямых</translation>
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
