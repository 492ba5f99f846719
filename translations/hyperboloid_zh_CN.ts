<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Rotational Hyperboloid %1</source>
        <translation>旋转双曲面 %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: you may use, copy, change and share it, also with your students.</source>
        <translation>MIT 许可证下的自由软件：您可以使用、复制、修改和分享它，也可以分享给您的学生。</translation>
    </message>
    <message>
        <source>Source code: %1</source>
        <translation>源代码：%1</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>语言：%1。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>请尝试执行“%1 --help”来获取更多信息。</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>“%1”后缺少值</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>“%1”后不应有值</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Show the program in this language.</source>
        <translation>以此语言显示程序。</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>用法：%1 [选项]</translation>
    </message>
    <message>
        <source>Shows how a rotational hyperboloid arises as the surface swept by a
straight line segment turning about a coordinate axis.</source>
        <translation>演示旋转双曲面如何形成：它是一条直线段绕坐标轴旋转时
扫过的曲面。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>语言：%1。</translation>
    </message>
    <message>
        <source>Qt&apos;s common options, such as -platform NAME, -display DISPLAY and -style STYLE,
are passed on to Qt, also with two dashes and as --platform=NAME; the manual
page %1(1) lists them.</source>
        <translation>Qt 的通用选项，如 -platform NAME、-display DISPLAY 和 -style STYLE，
会传给 Qt，也可写成两个短横线或 --platform=NAME 的形式；
手册页 %1(1) 列出了这些选项。</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;; the languages are: %2</source>
        <translation>没有“%1”的翻译；可用的语言有：%2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>意外的参数“%1”</translation>
    </message>
    <message>
        <source>link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Open the view that a link describes.</source>
        <translation>打开链接所描述的视图。</translation>
    </message>
    <message>
        <source>A link, as &quot;Copy link&quot; in the picture&apos;s menu writes it, fills the panel&apos;s
fields and presses Setting (and Start where it says &quot;start&quot;), for example:</source>
        <translation>由图片菜单中“复制链接”写出的链接会填写面板的各个字段并按下
“绘制”（链接中含有“start”时还会按下“开始”），例如：</translation>
    </message>
    <message>
        <source>In the picture window, drag the picture to turn the view, and zoom with
the wheel or by pinching; a right click opens the picture&apos;s menu. Keys:</source>
        <translation>在图片窗口中，拖动图片可旋转视图，用滚轮或双指捏合可缩放；
右键单击打开图片的菜单。按键：</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>A =</source>
        <translation>A =</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>线段</translation>
    </message>
    <message>
        <source>B =</source>
        <translation>B =</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视角</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>范围</translation>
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
        <translation>退出</translation>
    </message>
    <message>
        <source>Rot. round x</source>
        <translation>绕 x 轴旋转</translation>
    </message>
    <message>
        <source>Rot round y</source>
        <translation>绕 y 轴旋转</translation>
    </message>
    <message>
        <source>Rot round z</source>
        <translation>绕 z 轴旋转</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>绘制</translation>
    </message>
    <message>
        <source>Horiz. angle</source>
        <translation>水平角</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>垂直角</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>max</source>
        <translation>最快</translation>
    </message>
    <message>
        <source>min</source>
        <translation>最慢</translation>
    </message>
</context>
<context>
    <name>ControlPanelAccessible</name>
    <message>
        <source>Control panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>The segment&apos;s end points, the viewing angles, the world window, the axis of rotation and the speed</source>
        <translation>线段的端点、视角、绘图窗口的范围、旋转轴和速度</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Turns the segment once about the chosen axis in 80 steps, drawing every position over the picture</source>
        <translation>使线段绕所选的轴分 80 步旋转一周，并把每个位置叠画在图上</translation>
    </message>
    <message>
        <source>A, x coordinate</source>
        <translation>A 的 x 坐标</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s first end point</source>
        <translation>线段第一个端点的 x 坐标</translation>
    </message>
    <message>
        <source>A, y coordinate</source>
        <translation>A 的 y 坐标</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s first end point</source>
        <translation>线段第一个端点的 y 坐标</translation>
    </message>
    <message>
        <source>Point A</source>
        <translation>点 A</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of A</source>
        <translation>右侧三个输入框为 A 的 x、y、z</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>线段</translation>
    </message>
    <message>
        <source>Heading of the segment&apos;s two end points</source>
        <translation>线段两个端点的标题</translation>
    </message>
    <message>
        <source>A, z coordinate</source>
        <translation>A 的 z 坐标</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s first end point</source>
        <translation>线段第一个端点的 z 坐标</translation>
    </message>
    <message>
        <source>B, x coordinate</source>
        <translation>B 的 x 坐标</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s second end point</source>
        <translation>线段第二个端点的 x 坐标</translation>
    </message>
    <message>
        <source>B, y coordinate</source>
        <translation>B 的 y 坐标</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s second end point</source>
        <translation>线段第二个端点的 y 坐标</translation>
    </message>
    <message>
        <source>B, z coordinate</source>
        <translation>B 的 z 坐标</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s second end point</source>
        <translation>线段第二个端点的 z 坐标</translation>
    </message>
    <message>
        <source>Point B</source>
        <translation>点 B</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of B</source>
        <translation>右侧三个输入框为 B 的 x、y、z</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视角</translation>
    </message>
    <message>
        <source>Heading of the two viewing angles</source>
        <translation>两个视角的标题</translation>
    </message>
    <message>
        <source>Horizontal viewing angle, degrees</source>
        <translation>水平视角（度）</translation>
    </message>
    <message>
        <source>Direction of view, turned from the x axis towards the y axis</source>
        <translation>视线方向，从 x 轴向 y 轴转动</translation>
    </message>
    <message>
        <source>Vertical viewing angle, degrees</source>
        <translation>垂直视角（度）</translation>
    </message>
    <message>
        <source>Height of the view above the x y plane</source>
        <translation>视线与 xy 平面所成的角</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Heading of the bounds of the world window</source>
        <translation>绘图窗口范围的标题</translation>
    </message>
    <message>
        <source>x bounds</source>
        <translation>x 的范围</translation>
    </message>
    <message>
        <source>The two fields to the right hold the x bounds</source>
        <translation>右侧两个输入框为 x 的范围</translation>
    </message>
    <message>
        <source>y bounds</source>
        <translation>y 的范围</translation>
    </message>
    <message>
        <source>The two fields to the right hold the y bounds</source>
        <translation>右侧两个输入框为 y 的范围</translation>
    </message>
    <message>
        <source>Lower x bound</source>
        <translation>x 的下界</translation>
    </message>
    <message>
        <source>x at the left edge of the picture</source>
        <translation>图像左边缘处的 x</translation>
    </message>
    <message>
        <source>Upper x bound</source>
        <translation>x 的上界</translation>
    </message>
    <message>
        <source>x at the right edge of the picture</source>
        <translation>图像右边缘处的 x</translation>
    </message>
    <message>
        <source>Lower y bound</source>
        <translation>y 的下界</translation>
    </message>
    <message>
        <source>y at the bottom edge of the picture</source>
        <translation>图像下边缘处的 y</translation>
    </message>
    <message>
        <source>Upper y bound, computed</source>
        <translation>y 的上界（计算得出）</translation>
    </message>
    <message>
        <source>y at the top edge of the picture; not editable, it follows from the other bounds and the picture&apos;s shape when you leave one of them</source>
        <translation>图像上边缘处的 y；不可编辑，离开其他范围的输入框时，由其他范围和图像的形状算出</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>结束程序</translation>
    </message>
    <message>
        <source>Rotate about the x axis</source>
        <translation>绕 x 轴旋转</translation>
    </message>
    <message>
        <source>Start turns the segment about x</source>
        <translation>“开始”使线段绕 x 轴旋转</translation>
    </message>
    <message>
        <source>Rotate about the y axis</source>
        <translation>绕 y 轴旋转</translation>
    </message>
    <message>
        <source>Start turns the segment about y</source>
        <translation>“开始”使线段绕 y 轴旋转</translation>
    </message>
    <message>
        <source>Rotate about the z axis</source>
        <translation>绕 z 轴旋转</translation>
    </message>
    <message>
        <source>Start turns the segment about z</source>
        <translation>“开始”使线段绕 z 轴旋转</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>绘制</translation>
    </message>
    <message>
        <source>Reads the fields, clears the picture and draws the axes and the segment</source>
        <translation>读取输入框，清空图像，并画出坐标轴和线段</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>水平角</translation>
    </message>
    <message>
        <source>Label of the horizontal viewing angle</source>
        <translation>水平视角的标签</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>垂直角</translation>
    </message>
    <message>
        <source>Label of the vertical viewing angle</source>
        <translation>垂直视角的标签</translation>
    </message>
    <message>
        <source>Speed, 1 fastest, 10 slowest</source>
        <translation>速度，1 最快，10 最慢</translation>
    </message>
    <message>
        <source>Time between two steps of the turn: the position times 20 milliseconds</source>
        <translation>旋转两步之间的时间：位置乘以 20 毫秒</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Heading of the speed bar</source>
        <translation>速度滑块的标题</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最快</translation>
    </message>
    <message>
        <source>The top end of the speed bar</source>
        <translation>速度滑块的上端</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>最慢</translation>
    </message>
    <message>
        <source>The bottom end of the speed bar</source>
        <translation>速度滑块的下端</translation>
    </message>
</context>
<context>
    <name>DecimalHint</name>
    <message>
        <source>The decimal mark is the point: 1.5, not 1,5</source>
        <translation>小数点是英文句点：写 1.5，不要写 1,5</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Floating point division by zero.</source>
        <translation>浮点运算除以零。</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>无效的浮点运算。</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>浮点溢出。</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Keys in the picture</source>
        <translation>图片中的按键</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid: a short guide</source>
        <translation>旋转双曲面：简明指南</translation>
    </message>
    <message>
        <source>What you see</source>
        <translation>您看到的内容</translation>
    </message>
    <message>
        <source>A straight segment AB turns about a coordinate axis. The program draws each of its positions over the last, and the family of lines traces the surface it sweeps: a hyperboloid of one sheet where AB and the axis are skew, a cone or a cylinder in special cases.</source>
        <translation>直线段 AB 绕一条坐标轴旋转。程序把它的每个位置画在上一个之上，这族直线描出它扫过的曲面：AB 与轴异面时是单叶双曲面，特殊情况下是圆锥面或圆柱面。</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>绘制与开始</translation>
    </message>
    <message>
        <source>Setting reads the fields, clears the picture and draws the axes in blue and the segment AB in red. Start turns the segment about the chosen axis in 80 steps of 4.5 degrees. Start during a run begins a second run inside the first. Exit ends the program.</source>
        <translation>“绘制”读取各字段，清空图片，用蓝色画出坐标轴，用红色画出线段 AB。“开始”使线段绕所选轴分 80 步旋转，每步 4.5 度。旋转过程中再按“开始”会在第一次旋转之中开始第二次旋转。“退出”结束程序。</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>各字段</translation>
    </message>
    <message>
        <source>A and B are the end points of the segment (x, y, z). The horizontal angle turns the view from the x axis towards y, the vertical angle raises it above the xy plane, both in degrees. Under Scale, x gives the left and right edges of the picture and y its bottom edge; the upper y bound is computed when you leave one of these fields, so that the picture is not distorted. Write numbers with a point: 1.5, not 1,5. A segment with an end outside the picture is not drawn; a value that cannot work, such as two equal x bounds, opens an error box.</source>
        <translation>A 和 B 是线段的端点 (x, y, z)。水平角使视图从 x 轴转向 y 轴，垂直角使视图升高到 xy 平面之上，单位均为度。在“范围”下，x 给出图片的左右边缘，y 给出其下边缘；离开其中一个字段时会计算 y 的上界，使图片不变形。数字请用小数点书写：1.5，而不是 1,5。端点在图片之外的线段不会被画出；不可能的值（例如 x 的下界与上界相等）会打开错误框。</translation>
    </message>
    <message>
        <source>Axis and speed</source>
        <translation>轴与速度</translation>
    </message>
    <message>
        <source>The three round buttons choose the axis that Start turns about. The speed bar sets the pace: at the top 20 milliseconds a step, at the bottom 200.</source>
        <translation>三个圆形按钮选择“开始”所绕的轴。速度条设定节奏：最上端每步 20 毫秒，最下端 200 毫秒。</translation>
    </message>
    <message>
        <source>Looking around</source>
        <translation>环顾四周</translation>
    </message>
    <message>
        <source>Drag the picture to turn the view, or use the arrow keys. The wheel, a pinch of two fingers, + and - zoom. The angle and window fields follow, and every line drawn so far stays in the picture. Reset view (Home) goes back to the view of the last Setting.</source>
        <translation>拖动图片可旋转视图，也可使用方向键。滚轮、双指捏合、+ 和 - 可缩放。角度和绘图窗口字段随之更新，已画出的每条直线都保留在图片中。“重置视图”(Home) 回到上次“绘制”时的视图。</translation>
    </message>
    <message>
        <source>Copying, saving and sharing</source>
        <translation>复制、保存与分享</translation>
    </message>
    <message>
        <source>On the desktop, a right click on the picture opens its menu: copy the picture, save it (PNG or SVG) or print it, copy a link, the Surface window, full screen. In the web edition the buttons under Copy link save, copy, share and print the picture. A link holds the panel&apos;s fields and the runs made since the last Setting: opened in a browser, or given to the desktop program with --view, it fills them in, presses Setting and makes the runs again.</source>
        <translation>在桌面版中，右键单击图片会打开图片的菜单：复制图片、保存图片（PNG 或 SVG）或打印图片、复制链接、“曲面”窗口、全屏。在网页版中，“复制链接”下方的按钮可保存、复制、分享和打印图片。链接包含面板的各个字段以及自上次“绘制”以来进行的旋转：在浏览器中打开，或用 --view 传给桌面程序，都会填好这些字段、按下“绘制”并重新进行这些旋转。</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn the view; with Shift, by a smaller step.</source>
        <translation>旋转视图；按住 Shift 时步长更小。</translation>
    </message>
    <message>
        <source>Zoom in and out about the picture&apos;s middle.</source>
        <translation>以图片中心为准放大和缩小。</translation>
    </message>
    <message>
        <source>Zoom in and out, also while the picture lacks the focus.</source>
        <translation>放大和缩小，图片没有焦点时也可以。</translation>
    </message>
    <message>
        <source>Reset view: back to the view of the last Setting.</source>
        <translation>重置视图：回到上次“绘制”时的视图。</translation>
    </message>
    <message>
        <source>Full screen, and back.</source>
        <translation>全屏，以及返回。</translation>
    </message>
    <message>
        <source>Leave full screen.</source>
        <translation>退出全屏。</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard.</source>
        <translation>把图片复制到剪贴板。</translation>
    </message>
    <message>
        <source>Save the picture as a file.</source>
        <translation>把图片保存为文件。</translation>
    </message>
    <message>
        <source>Show the control panel again.</source>
        <translation>再次显示控制面板。</translation>
    </message>
    <message>
        <source>Open the Surface window.</source>
        <translation>打开“曲面”窗口。</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu.</source>
        <translation>打开图片的菜单。</translation>
    </message>
    <message>
        <source>Open the guide.</source>
        <translation>打开指南。</translation>
    </message>
    <message>
        <source>Print the picture.</source>
        <translation>打印图片。</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: Deutsch, français, polski.</extracomment>
        <translation>简体中文</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>旋转双曲面</translation>
    </message>
    <message>
        <source>Surface of Revolution Viewer</source>
        <translation>旋转曲面查看器</translation>
    </message>
    <message>
        <source>Watch a turning line segment sweep out a hyperboloid</source>
        <translation>观看旋转的线段如何扫出双曲面</translation>
    </message>
    <message>
        <source>hyperboloid;surface;revolution;rotation;geometry;3D;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>双曲面;曲面;旋转;几何;三维;3D;</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The traced surface</source>
        <translation>描绘出的曲面</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>The program has ended. Reload the page to start it again.</source>
        <translation>程序已结束。请重新加载页面以再次启动。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>链接已复制</translation>
    </message>
    <message>
        <source>The browser refused the clipboard: the link is in the address bar</source>
        <translation>浏览器拒绝访问剪贴板：链接已放在地址栏中</translation>
    </message>
    <message>
        <source>The browser refused the clipboard</source>
        <translation>浏览器拒绝访问剪贴板</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Puts an address that opens the page with the panel&apos;s fields as they are now on the clipboard</source>
        <translation>将一个地址复制到剪贴板，用它打开页面时面板各字段与现在相同</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Shows the picture alone on the whole screen, as F11 does; Escape, F11 or this button come back</source>
        <translation>像 F11 一样，在整个屏幕上单独显示图像；按 Esc、F11 或此按钮返回</translation>
    </message>
    <message>
        <source>Shows or hides what a whole turn of the segment sweeps: its name, equation and gorge</source>
        <translation>显示或隐藏线段转一整圈扫出的曲面：名称、方程和腰圆</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>A new version is ready:</source>
        <translation>新版本已就绪：</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>This browser cannot run the program. Open the page in a current browser.</source>
        <translation>此浏览器无法运行该程序。请在较新的浏览器中打开此页面。</translation>
    </message>
    <message>
        <source>The program could not be loaded. Reload the page; if that does not help, tell whoever looks after this site.</source>
        <translation>无法加载该程序。请重新加载页面；如果仍然不行，请告知本网站的管理员。</translation>
    </message>
    <message>
        <source>The picture could not be saved</source>
        <translation>无法保存图片</translation>
    </message>
    <message>
        <source>The picture holds more lines than the page remembers: save it as PNG</source>
        <translation>图片中的线条超出了页面能记住的数量：请将其保存为 PNG</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>图片已复制</translation>
    </message>
    <message>
        <source>The picture could not be shared</source>
        <translation>无法分享图片</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>Saves the picture as it is now, 500 by 500 pixels, as hyperboloid.png</source>
        <translation>将当前图片保存为 500×500 像素的 hyperboloid.png</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Puts the picture as it is now on the clipboard as an image</source>
        <translation>将当前图片放到剪贴板</translation>
    </message>
    <message>
        <source>Share picture</source>
        <translation>分享图片</translation>
    </message>
    <message>
        <source>Hands the picture to another app, as a message or a mail</source>
        <translation>将图片交给其他应用，作为消息或邮件发送</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>另存为 SVG</translation>
    </message>
    <message>
        <source>Saves the picture as lines that stay sharp at any size, with the fields&apos; values under it, as hyperboloid.svg</source>
        <translation>将图片保存为在任何尺寸下都清晰的线条，下方附各字段的值，文件名为 hyperboloid.svg</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Prints the picture on one page, large, with the fields&apos; values under it</source>
        <translation>在一页上大幅打印图片，下方附各字段的值</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.</source>
        <translation>拖动图片或使用方向键可旋转视图；滚轮、+ 和 - 可缩放。</translation>
    </message>
    <message>
        <source>The view window; it holds the picture</source>
        <translation>视图窗口，其中显示图片</translation>
    </message>
    <message>
        <source>Picture frame</source>
        <translation>图片边框</translation>
    </message>
    <message>
        <source>The raised frame around the picture</source>
        <translation>图片周围的凸起边框</translation>
    </message>
    <message>
        <source>Picture of the hyperboloid</source>
        <translation>双曲面图片</translation>
    </message>
    <message>
        <source>The coordinate axes in blue and every position of the segment in red, in a parallel projection. The Menu key or Shift+F10 opens its menu: copy, save, copy a link, show the control panel, reset the view, full screen.</source>
        <translation>蓝色为坐标轴，红色为线段的每个位置，采用平行投影。按菜单键或 Shift+F10 打开其菜单：复制、保存、复制链接、显示控制面板、重置视图、全屏。</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>重置视图</translation>
    </message>
    <message>
        <source>Back to the angles and the window of the last Setting</source>
        <translation>恢复到上次“绘制”时的角度和绘图窗口</translation>
    </message>
    <message>
        <source>%1 of %2 lines reach beyond the picture: switch on Lines up to the edge</source>
        <translation>%2 条线中有 %1 条超出图片：请打开“线条画到边缘”</translation>
    </message>
    <message>
        <source>Lines up to the edge</source>
        <translation>线条画到边缘</translation>
    </message>
    <message>
        <source>Seen from a horizontal angle of %1° and a vertical angle of %2°; x from %3 to %4, y from %5 to %6.</source>
        <translation>视角：水平 %1°，垂直 %2°；x 从 %3 到 %4，y 从 %5 到 %6。</translation>
    </message>
    <message>
        <source>Drag to turn, wheel to zoom, right-click for more</source>
        <translation>拖动可旋转，滚轮可缩放，右键查看更多</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Save picture as</source>
        <translation>图片另存为</translation>
    </message>
    <message>
        <source>%1 image (%2)</source>
        <translation>%1 图像 (%2)</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>图片另存为...</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>显示控制面板</translation>
    </message>
    <message>
        <source>Pictures cannot be written as files ending in .%1 here. Name the file with one of these endings: %2; a name without an ending is saved as PNG.</source>
        <translation>此处无法将图片写入扩展名为 .%1 的文件。请使用以下扩展名之一：%2；没有扩展名的文件名将保存为 PNG。</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>无法将图片保存为 %1：
%2</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Surface...</source>
        <translation>曲面...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>打印...</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>无法打印图片。</translation>
    </message>
    <message>
        <source>The picture holds more lines than the program remembers, so it cannot be drawn again as a vector picture. Save it as PNG.</source>
        <translation>图片中的线条超出了程序能记住的数量，无法重新绘制为矢量图。请将其保存为 PNG。</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>no display could be reached (DISPLAY is not set)</source>
        <translation>无法连接到任何显示器（未设置 DISPLAY）</translation>
    </message>
    <message>
        <source>no display could be reached (-display is empty)</source>
        <translation>无法连接到任何显示器（-display 为空）</translation>
    </message>
    <message>
        <source>no display could be reached (DISPLAY is empty)</source>
        <translation>无法连接到任何显示器（DISPLAY 为空）</translation>
    </message>
    <message>
        <source>no display could be reached (is %1 a running X server?)</source>
        <translation>无法连接到任何显示器（%1 是正在运行的 X 服务器吗？）</translation>
    </message>
</context>
<context>
    <name>Surface</name>
    <message>
        <source>A hyperboloid of one sheet: AB is skew to the axis</source>
        <translation>单叶双曲面：AB 与轴异面</translation>
    </message>
    <message>
        <source>A cone: the line AB meets the axis</source>
        <translation>圆锥面：直线 AB 与轴相交</translation>
    </message>
    <message>
        <source>A double cone: the line AB meets the axis inside the segment</source>
        <translation>双圆锥面：直线 AB 在线段内与轴相交</translation>
    </message>
    <message>
        <source>A cylinder: AB is parallel to the axis</source>
        <translation>圆柱面：AB 与轴平行</translation>
    </message>
    <message>
        <source>A flat ring: AB is perpendicular to the axis</source>
        <translation>平面圆环：AB 与轴垂直</translation>
    </message>
    <message>
        <source>A disc: AB is perpendicular to the axis and meets it</source>
        <translation>圆盘：AB 与轴垂直并与之相交</translation>
    </message>
    <message>
        <source>No surface: AB lies on the axis, and a turn leaves it in place</source>
        <translation>没有曲面：AB 在轴上，旋转后位置不变</translation>
    </message>
    <message>
        <source>A circle: A and B are the same point</source>
        <translation>圆：A 与 B 是同一点</translation>
    </message>
    <message>
        <source>A point: A and B are the same point, on the axis</source>
        <translation>点：A 与 B 是轴上的同一点</translation>
    </message>
    <message>
        <source>Equation: %1</source>
        <translation>方程：%1</translation>
    </message>
    <message>
        <source>Standard form: %1</source>
        <translation>标准方程：%1</translation>
    </message>
    <message>
        <source>Gorge (the narrowest circle): radius %1 at %2</source>
        <translation>腰圆（最窄的圆）：半径 %1，位于 %2</translation>
    </message>
    <message>
        <source>The gorge lies on the traced part.</source>
        <translation>腰圆在描绘出的部分上。</translation>
    </message>
    <message>
        <source>The gorge lies outside the traced part.</source>
        <translation>腰圆在描绘出的部分之外。</translation>
    </message>
    <message>
        <source>Vertex at %1</source>
        <translation>顶点位于 %1</translation>
    </message>
    <message>
        <source>The vertex is the end A.</source>
        <translation>顶点是端点 A。</translation>
    </message>
    <message>
        <source>The vertex is the end B.</source>
        <translation>顶点是端点 B。</translation>
    </message>
    <message>
        <source>The vertex lies outside the traced part.</source>
        <translation>顶点在描绘出的部分之外。</translation>
    </message>
    <message>
        <source>Radius %1</source>
        <translation>半径 %1</translation>
    </message>
    <message>
        <source>Inner radius %1, outer radius %2</source>
        <translation>内半径 %1，外半径 %2</translation>
    </message>
    <message>
        <source>Radius at A: %1, at B: %2</source>
        <translation>A 处半径：%1，B 处半径：%2</translation>
    </message>
    <message>
        <source>Traced: %1</source>
        <translation>描绘范围：%1</translation>
    </message>
</context>
<context>
    <name>SurfaceWindow</name>
    <message>
        <source>Surface</source>
        <translation>曲面</translation>
    </message>
    <message>
        <source>What a whole turn of the segment AB about the chosen axis sweeps</source>
        <translation>线段 AB 绕所选轴转一整圈扫出的曲面</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>描绘出的曲面</translation>
    </message>
    <message>
        <source>Letters at the axes</source>
        <translation>坐标轴字母</translation>
    </message>
    <message>
        <source>Gorge circle</source>
        <translation>腰圆</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>子午线</translation>
    </message>
    <message>
        <source>Second family of lines</source>
        <translation>第二族直线</translation>
    </message>
</context>
<context>
    <name>ViewWindow</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>旋转双曲面</translation>
    </message>
    <message>
        <source>%1 (closing)</source>
        <translation>%1（正在关闭）</translation>
    </message>
</context>
</TS>
