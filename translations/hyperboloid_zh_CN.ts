<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>控制面板</translation>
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
