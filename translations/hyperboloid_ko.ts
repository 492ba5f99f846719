<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>이 프로그램에 대하여</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid %1</source>
        <translation>회전쌍곡면 %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: you may use, copy, change and share it, also with your students.</source>
        <translation>MIT 라이선스의 자유 소프트웨어입니다. 자유롭게 사용, 복사, 수정, 공유할 수 있으며, 학생들과 함께 나눌 수도 있습니다.</translation>
    </message>
    <message>
        <source>Source code: %1</source>
        <translation>소스 코드: %1</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>언어: %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>자세한 내용은 &apos;%1 --help&apos;를 실행하십시오.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>&apos;%1&apos; 뒤에 값이 없습니다</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>&apos;%1&apos; 뒤에 예상하지 못한 값이 있습니다</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>이 도움말을 보여 주고 끝냅니다.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>버전을 보여 주고 끝냅니다.</translation>
    </message>
    <message>
        <source>link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Open the view that a link describes.</source>
        <translation>링크가 나타내는 시점을 엽니다.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Show the program in this language.</source>
        <translation>프로그램을 이 언어로 보여 줍니다.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>사용법: %1 [옵션]</translation>
    </message>
    <message>
        <source>Shows how a rotational hyperboloid arises as the surface swept by a
straight line segment turning about a coordinate axis.</source>
        <translation>좌표축을 중심으로 회전하는 선분이 휩쓸고 지나가는 곡면으로서
회전쌍곡면이 어떻게 생기는지 보여 줍니다.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>언어: %1.</translation>
    </message>
    <message>
        <source>A link, as &quot;Copy link&quot; in the picture&apos;s menu writes it, fills the panel&apos;s
fields and presses Setting (and Start where it says &quot;start&quot;), for example:</source>
        <translation>그림 메뉴의 &apos;링크 복사&apos;가 쓰는 형태의 링크는 패널의 칸을 채우고
&apos;그리기&apos;를 누릅니다(&apos;start&apos;가 있으면 &apos;시작&apos;도 누릅니다). 예:</translation>
    </message>
    <message>
        <source>Qt&apos;s common options, such as -platform NAME, -display DISPLAY and -style STYLE,
are passed on to Qt, also with two dashes and as --platform=NAME; the manual
page %1(1) lists them.</source>
        <translation>-platform NAME, -display DISPLAY, -style STYLE 같은 Qt의 공통 옵션은
Qt에 전달되며, 대시 두 개나 --platform=NAME 형태로도 쓸 수 있습니다.
매뉴얼 페이지 %1(1)에 목록이 있습니다.</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;; the languages are: %2</source>
        <translation>&apos;%1&apos;(으)로 된 번역이 없습니다. 사용할 수 있는 언어: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>알 수 없는 옵션 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>예상하지 못한 인수 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>In the picture window, drag the picture to turn the view, and zoom with
the wheel or by pinching; a right click opens the picture&apos;s menu. Keys:</source>
        <translation>그림 창에서 그림을 끌면 시점이 돌아가고, 휠이나 두 손가락 핀치로 확대하거나
축소합니다. 오른쪽 클릭으로 그림 메뉴를 엽니다. 키:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>제어판</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>A =</source>
        <translation>A =</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선분</translation>
    </message>
    <message>
        <source>B =</source>
        <translation>B =</translation>
    </message>
    <message>
        <source>View</source>
        <translation>시점</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>범위</translation>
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
        <translation>종료</translation>
    </message>
    <message>
        <source>Rot. round x</source>
        <translation>x축 중심 회전</translation>
    </message>
    <message>
        <source>Rot round y</source>
        <translation>y축 중심 회전</translation>
    </message>
    <message>
        <source>Rot round z</source>
        <translation>z축 중심 회전</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Horiz. angle</source>
        <translation>방위각</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>올려본각</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>max</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>min</source>
        <translation>느림</translation>
    </message>
</context>
<context>
    <name>ControlPanelAccessible</name>
    <message>
        <source>Control panel</source>
        <translation>제어판</translation>
    </message>
    <message>
        <source>The segment&apos;s end points, the viewing angles, the world window, the axis of rotation and the speed</source>
        <translation>선분의 끝점, 시점의 각, 보이는 범위, 회전축, 속도</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Turns the segment once about the chosen axis in 80 steps, drawing every position over the picture</source>
        <translation>선분을 선택한 축을 중심으로 80단계에 걸쳐 한 바퀴 돌리며 각 위치를 그림 위에 그립니다</translation>
    </message>
    <message>
        <source>A, x coordinate</source>
        <translation>A, x좌표</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s first end point</source>
        <translation>선분의 첫째 끝점의 x좌표</translation>
    </message>
    <message>
        <source>A, y coordinate</source>
        <translation>A, y좌표</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s first end point</source>
        <translation>선분의 첫째 끝점의 y좌표</translation>
    </message>
    <message>
        <source>Point A</source>
        <translation>점 A</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of A</source>
        <translation>오른쪽의 세 칸은 A의 x, y, z입니다</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선분</translation>
    </message>
    <message>
        <source>Heading of the segment&apos;s two end points</source>
        <translation>선분의 두 끝점의 제목</translation>
    </message>
    <message>
        <source>A, z coordinate</source>
        <translation>A, z좌표</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s first end point</source>
        <translation>선분의 첫째 끝점의 z좌표</translation>
    </message>
    <message>
        <source>B, x coordinate</source>
        <translation>B, x좌표</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s second end point</source>
        <translation>선분의 둘째 끝점의 x좌표</translation>
    </message>
    <message>
        <source>B, y coordinate</source>
        <translation>B, y좌표</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s second end point</source>
        <translation>선분의 둘째 끝점의 y좌표</translation>
    </message>
    <message>
        <source>B, z coordinate</source>
        <translation>B, z좌표</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s second end point</source>
        <translation>선분의 둘째 끝점의 z좌표</translation>
    </message>
    <message>
        <source>Point B</source>
        <translation>점 B</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of B</source>
        <translation>오른쪽의 세 칸은 B의 x, y, z입니다</translation>
    </message>
    <message>
        <source>View</source>
        <translation>시점</translation>
    </message>
    <message>
        <source>Heading of the two viewing angles</source>
        <translation>시점의 두 각의 제목</translation>
    </message>
    <message>
        <source>Horizontal viewing angle, degrees</source>
        <translation>시점의 방위각(도)</translation>
    </message>
    <message>
        <source>Direction of view, turned from the x axis towards the y axis</source>
        <translation>시선의 방향, x축에서 y축 쪽으로 돌린 각</translation>
    </message>
    <message>
        <source>Vertical viewing angle, degrees</source>
        <translation>시점의 올려본각(도)</translation>
    </message>
    <message>
        <source>Height of the view above the x y plane</source>
        <translation>xy평면에 대한 시선의 올려본각</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>Heading of the bounds of the world window</source>
        <translation>보이는 범위의 경계의 제목</translation>
    </message>
    <message>
        <source>x bounds</source>
        <translation>x의 범위</translation>
    </message>
    <message>
        <source>The two fields to the right hold the x bounds</source>
        <translation>오른쪽의 두 칸은 x의 범위입니다</translation>
    </message>
    <message>
        <source>y bounds</source>
        <translation>y의 범위</translation>
    </message>
    <message>
        <source>The two fields to the right hold the y bounds</source>
        <translation>오른쪽의 두 칸은 y의 범위입니다</translation>
    </message>
    <message>
        <source>Lower x bound</source>
        <translation>x의 하한</translation>
    </message>
    <message>
        <source>x at the left edge of the picture</source>
        <translation>그림 왼쪽 가장자리의 x</translation>
    </message>
    <message>
        <source>Upper x bound</source>
        <translation>x의 상한</translation>
    </message>
    <message>
        <source>x at the right edge of the picture</source>
        <translation>그림 오른쪽 가장자리의 x</translation>
    </message>
    <message>
        <source>Lower y bound</source>
        <translation>y의 하한</translation>
    </message>
    <message>
        <source>y at the bottom edge of the picture</source>
        <translation>그림 아래쪽 가장자리의 y</translation>
    </message>
    <message>
        <source>Upper y bound, computed</source>
        <translation>y의 상한, 계산됨</translation>
    </message>
    <message>
        <source>y at the top edge of the picture; not editable, it follows from the other bounds and the picture&apos;s shape when you leave one of them</source>
        <translation>그림 위쪽 가장자리의 y. 편집할 수 없으며, 다른 경계의 칸 중 하나에서 나오면 다른 경계와 그림의 모양으로 정해집니다</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>프로그램을 끝냅니다</translation>
    </message>
    <message>
        <source>Rotate about the x axis</source>
        <translation>x축을 중심으로 회전</translation>
    </message>
    <message>
        <source>Start turns the segment about x</source>
        <translation>&apos;시작&apos;을 누르면 선분이 x축을 중심으로 돕니다</translation>
    </message>
    <message>
        <source>Rotate about the y axis</source>
        <translation>y축을 중심으로 회전</translation>
    </message>
    <message>
        <source>Start turns the segment about y</source>
        <translation>&apos;시작&apos;을 누르면 선분이 y축을 중심으로 돕니다</translation>
    </message>
    <message>
        <source>Rotate about the z axis</source>
        <translation>z축을 중심으로 회전</translation>
    </message>
    <message>
        <source>Start turns the segment about z</source>
        <translation>&apos;시작&apos;을 누르면 선분이 z축을 중심으로 돕니다</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Reads the fields, clears the picture and draws the axes and the segment</source>
        <translation>칸을 읽고, 그림을 지운 다음 좌표축과 선분을 그립니다</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>방위각</translation>
    </message>
    <message>
        <source>Label of the horizontal viewing angle</source>
        <translation>시점의 방위각의 레이블</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>올려본각</translation>
    </message>
    <message>
        <source>Label of the vertical viewing angle</source>
        <translation>시점의 올려본각의 레이블</translation>
    </message>
    <message>
        <source>Speed, 1 fastest, 10 slowest</source>
        <translation>속도, 1이 가장 빠르고 10이 가장 느림</translation>
    </message>
    <message>
        <source>Time between two steps of the turn: the position times 20 milliseconds</source>
        <translation>회전의 두 단계 사이의 시간: 위치 곱하기 20밀리초</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Heading of the speed bar</source>
        <translation>속도 막대의 제목</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>가장 빠름</translation>
    </message>
    <message>
        <source>The top end of the speed bar</source>
        <translation>속도 막대의 위쪽 끝</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>가장 느림</translation>
    </message>
    <message>
        <source>The bottom end of the speed bar</source>
        <translation>속도 막대의 아래쪽 끝</translation>
    </message>
</context>
<context>
    <name>DecimalHint</name>
    <message>
        <source>The decimal mark is the point: 1.5, not 1,5</source>
        <translation>소수점은 마침표입니다: 1,5가 아니라 1.5</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Floating point division by zero.</source>
        <translation>부동 소수점 0으로 나누기.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>잘못된 부동 소수점 연산.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>부동 소수점 오버플로.</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Keys in the picture</source>
        <translation>그림에서 쓰는 키</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid: a short guide</source>
        <translation>회전쌍곡면: 간단한 안내</translation>
    </message>
    <message>
        <source>What you see</source>
        <translation>보이는 것</translation>
    </message>
    <message>
        <source>A straight segment AB turns about a coordinate axis. The program draws each of its positions over the last, and the family of lines traces the surface it sweeps: a hyperboloid of one sheet where AB and the axis are skew, a cone or a cylinder in special cases.</source>
        <translation>선분 AB가 좌표축을 중심으로 회전합니다. 프로그램은 선분의 각 위치를 앞의 위치 위에 겹쳐 그리며, 이 선분들이 모여 선분이 휩쓸고 지나가는 곡면을 그려 냅니다. AB와 축이 꼬인 위치에 있으면 일엽쌍곡면이 되고, 특별한 경우에는 원뿔면이나 원기둥면이 됩니다.</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>&apos;그리기&apos;와 &apos;시작&apos;</translation>
    </message>
    <message>
        <source>Setting reads the fields, clears the picture and draws the axes in blue and the segment AB in red. Start turns the segment about the chosen axis in 80 steps of 4.5 degrees. Start during a run begins a second run inside the first. Exit ends the program.</source>
        <translation>&apos;그리기&apos;는 칸을 읽고, 그림을 지운 다음 좌표축을 파란색으로, 선분 AB를 빨간색으로 그립니다. &apos;시작&apos;은 선택한 축을 중심으로 선분을 4.5도씩 80단계에 걸쳐 돌립니다. 회전하는 동안 &apos;시작&apos;을 누르면 첫 번째 회전 안에서 두 번째 회전이 시작됩니다. &apos;종료&apos;는 프로그램을 끝냅니다.</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>입력 칸</translation>
    </message>
    <message>
        <source>A and B are the end points of the segment (x, y, z). The horizontal angle turns the view from the x axis towards y, the vertical angle raises it above the xy plane, both in degrees. Under Scale, x gives the left and right edges of the picture and y its bottom edge; the upper y bound is computed when you leave one of these fields, so that the picture is not distorted. Write numbers with a point: 1.5, not 1,5. A segment with an end outside the picture is not drawn; a value that cannot work, such as two equal x bounds, opens an error box.</source>
        <translation>A와 B는 선분의 끝점(x, y, z)입니다. 방위각은 시점을 x축에서 y축 쪽으로 돌리고, 올려본각은 시점을 xy평면 위로 올립니다. 둘 다 단위는 도입니다. &apos;범위&apos;에서 x는 그림의 왼쪽과 오른쪽 가장자리를, y는 아래쪽 가장자리를 정합니다. y의 상한은 그림이 찌그러지지 않도록, 이 칸 중 하나에서 나올 때 계산됩니다. 수는 마침표를 써서 적으십시오: 1,5가 아니라 1.5. 끝점이 그림 밖에 있는 선분은 그려지지 않습니다. x의 두 경계가 같은 경우처럼 쓸 수 없는 값을 넣으면 오류 창이 열립니다.</translation>
    </message>
    <message>
        <source>Axis and speed</source>
        <translation>회전축과 속도</translation>
    </message>
    <message>
        <source>The three round buttons choose the axis that Start turns about. The speed bar sets the pace: at the top 20 milliseconds a step, at the bottom 200.</source>
        <translation>세 개의 동그란 단추로 &apos;시작&apos;이 선분을 돌릴 축을 고릅니다. 속도 막대로 빠르기를 정합니다: 맨 위는 한 단계에 20밀리초, 맨 아래는 200밀리초입니다.</translation>
    </message>
    <message>
        <source>Looking around</source>
        <translation>둘러보기</translation>
    </message>
    <message>
        <source>Drag the picture to turn the view, or use the arrow keys. The wheel, a pinch of two fingers, + and - zoom. The angle and window fields follow, and every line drawn so far stays in the picture. Reset view (Home) goes back to the view of the last Setting.</source>
        <translation>그림을 끌거나 화살표 키를 써서 시점을 돌립니다. 휠, 두 손가락 핀치, +와 -로 확대하거나 축소합니다. 각과 범위의 칸도 따라 바뀌며, 지금까지 그린 선은 모두 그림에 남습니다. &apos;시점 되돌리기&apos;(Home)는 마지막 &apos;그리기&apos; 때의 시점으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Copying, saving and sharing</source>
        <translation>복사, 저장, 공유</translation>
    </message>
    <message>
        <source>On the desktop, a right click on the picture opens its menu: copy the picture, save it (PNG or SVG) or print it, copy a link, the Surface window, full screen. In the web edition the buttons under Copy link save, copy, share and print the picture. A link holds the panel&apos;s fields and the runs made since the last Setting: opened in a browser, or given to the desktop program with --view, it fills them in, presses Setting and makes the runs again.</source>
        <translation>데스크톱 버전에서는 그림을 오른쪽 클릭하면 그림 메뉴가 열립니다: 그림 복사, 저장(PNG 또는 SVG), 인쇄, 링크 복사, &apos;곡면&apos; 창, 전체 화면. 웹 버전에서는 &apos;링크 복사&apos; 아래의 단추로 그림을 저장, 복사, 공유, 인쇄합니다. 링크에는 패널의 칸과 마지막 &apos;그리기&apos; 이후에 한 회전이 담깁니다: 브라우저에서 열거나 --view로 데스크톱 프로그램에 넘기면 칸을 채우고 &apos;그리기&apos;를 누른 다음 회전을 다시 합니다.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn the view; with Shift, by a smaller step.</source>
        <translation>시점을 돌립니다. Shift를 누르면 더 작게 돌립니다.</translation>
    </message>
    <message>
        <source>Zoom in and out about the picture&apos;s middle.</source>
        <translation>그림 가운데를 중심으로 확대하거나 축소합니다.</translation>
    </message>
    <message>
        <source>Zoom in and out, also while the picture lacks the focus.</source>
        <translation>그림에 포커스가 없을 때도 확대하거나 축소합니다.</translation>
    </message>
    <message>
        <source>Reset view: back to the view of the last Setting.</source>
        <translation>시점 되돌리기: 마지막 &apos;그리기&apos; 때의 시점으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Full screen, and back.</source>
        <translation>전체 화면으로 바꾸고, 다시 되돌립니다.</translation>
    </message>
    <message>
        <source>Leave full screen.</source>
        <translation>전체 화면에서 나갑니다.</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard.</source>
        <translation>그림을 클립보드에 복사합니다.</translation>
    </message>
    <message>
        <source>Save the picture as a file.</source>
        <translation>그림을 파일로 저장합니다.</translation>
    </message>
    <message>
        <source>Show the control panel again.</source>
        <translation>제어판을 다시 보여 줍니다.</translation>
    </message>
    <message>
        <source>Open the Surface window.</source>
        <translation>&apos;곡면&apos; 창을 엽니다.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu.</source>
        <translation>그림 메뉴를 엽니다.</translation>
    </message>
    <message>
        <source>Open the guide.</source>
        <translation>안내를 엽니다.</translation>
    </message>
    <message>
        <source>Print the picture.</source>
        <translation>그림을 인쇄합니다.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: Deutsch, français, polski.</extracomment>
        <translation>한국어</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>회전쌍곡면</translation>
    </message>
    <message>
        <source>Surface of Revolution Viewer</source>
        <translation>회전면 뷰어</translation>
    </message>
    <message>
        <source>Watch a turning line segment sweep out a hyperboloid</source>
        <translation>회전하는 선분이 쌍곡면을 그려 내는 모습을 봅니다</translation>
    </message>
    <message>
        <source>hyperboloid;surface;revolution;rotation;geometry;3D;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>쌍곡면;곡면;회전면;회전;기하;공간도형;3D;</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Link copied</source>
        <translation>링크를 복사했습니다</translation>
    </message>
    <message>
        <source>The browser refused the clipboard: the link is in the address bar</source>
        <translation>브라우저가 클립보드 접근을 거부했습니다: 링크는 주소 표시줄에 있습니다</translation>
    </message>
    <message>
        <source>The browser refused the clipboard</source>
        <translation>브라우저가 클립보드 접근을 거부했습니다</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>그려지는 곡면</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
    <message>
        <source>The program has ended. Reload the page to start it again.</source>
        <translation>프로그램이 끝났습니다. 다시 시작하려면 페이지를 새로 고치십시오.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Puts an address that opens the page with the panel&apos;s fields as they are now on the clipboard</source>
        <translation>패널 칸의 지금 값으로 페이지를 여는 주소를 클립보드에 넣습니다</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Shows the picture alone on the whole screen, as F11 does; Escape, F11 or this button come back</source>
        <translation>F11처럼 그림만 화면 전체에 보여 줍니다. Escape, F11 또는 이 단추로 돌아옵니다</translation>
    </message>
    <message>
        <source>Shows or hides what a whole turn of the segment sweeps: its name, equation and gorge</source>
        <translation>선분이 한 바퀴 돌며 만드는 곡면의 이름, 방정식, 허리원을 보이거나 숨깁니다</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>A new version is ready:</source>
        <translation>새 버전이 준비되었습니다:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>This browser cannot run the program. Open the page in a current browser.</source>
        <translation>이 브라우저에서는 프로그램을 실행할 수 없습니다. 최신 브라우저에서 페이지를 여십시오.</translation>
    </message>
    <message>
        <source>The program could not be loaded. Reload the page; if that does not help, tell whoever looks after this site.</source>
        <translation>프로그램을 불러오지 못했습니다. 페이지를 새로 고치십시오. 그래도 안 되면 이 사이트를 관리하는 사람에게 알리십시오.</translation>
    </message>
    <message>
        <source>The picture could not be saved</source>
        <translation>그림을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>The picture holds more lines than the page remembers: save it as PNG</source>
        <translation>그림의 선이 페이지가 기억할 수 있는 수보다 많습니다: PNG로 저장하십시오</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>그림을 복사했습니다</translation>
    </message>
    <message>
        <source>The picture could not be shared</source>
        <translation>그림을 공유하지 못했습니다</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>그림 저장</translation>
    </message>
    <message>
        <source>Saves the picture as it is now, 500 by 500 pixels, as hyperboloid.png</source>
        <translation>지금의 그림을 500×500 픽셀로 hyperboloid.png에 저장합니다</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>그림 복사</translation>
    </message>
    <message>
        <source>Puts the picture as it is now on the clipboard as an image</source>
        <translation>지금의 그림을 이미지로 클립보드에 넣습니다</translation>
    </message>
    <message>
        <source>Share picture</source>
        <translation>그림 공유</translation>
    </message>
    <message>
        <source>Hands the picture to another app, as a message or a mail</source>
        <translation>그림을 메시지나 메일로 다른 앱에 넘깁니다</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>SVG로 저장</translation>
    </message>
    <message>
        <source>Saves the picture as lines that stay sharp at any size, with the fields&apos; values under it, as hyperboloid.svg</source>
        <translation>그림을 어떤 크기에서도 선명한 선으로, 아래에 칸의 값을 붙여 hyperboloid.svg에 저장합니다</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Prints the picture on one page, large, with the fields&apos; values under it</source>
        <translation>그림을 한 페이지에 크게, 아래에 칸의 값을 붙여 인쇄합니다</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.</source>
        <translation>끌거나 화살표 키로 시점을 돌립니다. 휠, +와 -로 확대하거나 축소합니다.</translation>
    </message>
    <message>
        <source>Seen from a horizontal angle of %1° and a vertical angle of %2°; x from %3 to %4, y from %5 to %6.</source>
        <translation>방위각 %1°, 올려본각 %2°에서 본 모습. x는 %3부터 %4까지, y는 %5부터 %6까지.</translation>
    </message>
    <message>
        <source>%1 of %2 lines reach beyond the picture: switch on Lines up to the edge</source>
        <translation>선 %2개 중 %1개가 그림 밖으로 나갑니다: &apos;가장자리까지 선&apos;을 켜십시오</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>시점 되돌리기</translation>
    </message>
    <message>
        <source>Back to the angles and the window of the last Setting</source>
        <translation>마지막 &apos;그리기&apos;의 각과 범위로 돌아갑니다</translation>
    </message>
    <message>
        <source>Lines up to the edge</source>
        <translation>가장자리까지 선</translation>
    </message>
    <message>
        <source>The view window; it holds the picture</source>
        <translation>시점 창. 그림이 들어 있습니다</translation>
    </message>
    <message>
        <source>Picture frame</source>
        <translation>그림 틀</translation>
    </message>
    <message>
        <source>The raised frame around the picture</source>
        <translation>그림을 둘러싼 돋을새김 틀</translation>
    </message>
    <message>
        <source>Picture of the hyperboloid</source>
        <translation>쌍곡면 그림</translation>
    </message>
    <message>
        <source>The coordinate axes in blue and every position of the segment in red, in a parallel projection. The Menu key or Shift+F10 opens its menu: copy, save, copy a link, show the control panel, reset the view, full screen.</source>
        <translation>좌표축은 파란색, 선분의 각 위치는 빨간색이며 평행 투영으로 그렸습니다. 메뉴 키나 Shift+F10으로 메뉴를 엽니다: 복사, 저장, 링크 복사, 제어판 보이기, 시점 되돌리기, 전체 화면.</translation>
    </message>
    <message>
        <source>Drag to turn, wheel to zoom, right-click for more</source>
        <translation>끌어서 돌리기, 휠로 확대·축소, 오른쪽 클릭으로 더 보기</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Save picture as</source>
        <translation>다른 이름으로 그림 저장</translation>
    </message>
    <message>
        <source>%1 image (%2)</source>
        <translation>%1 그림 (%2)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>그림 복사</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>다른 이름으로 그림 저장...</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>제어판 보이기</translation>
    </message>
    <message>
        <source>Surface...</source>
        <translation>곡면...</translation>
    </message>
    <message>
        <source>Pictures cannot be written as files ending in .%1 here. Name the file with one of these endings: %2; a name without an ending is saved as PNG.</source>
        <translation>여기서는 .%1(으)로 끝나는 파일로 그림을 쓸 수 없습니다. 다음 확장자 중 하나를 붙이십시오: %2. 확장자가 없는 이름은 PNG로 저장됩니다.</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>그림을 %1(으)로 저장하지 못했습니다:
%2</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>인쇄...</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>그림을 인쇄하지 못했습니다.</translation>
    </message>
    <message>
        <source>The picture holds more lines than the program remembers, so it cannot be drawn again as a vector picture. Save it as PNG.</source>
        <translation>그림의 선이 프로그램이 기억할 수 있는 수보다 많아 벡터 그림으로 다시 그릴 수 없습니다. PNG로 저장하십시오.</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>no display could be reached (DISPLAY is not set)</source>
        <translation>디스플레이에 연결할 수 없습니다(DISPLAY가 설정되지 않음)</translation>
    </message>
    <message>
        <source>no display could be reached (-display is empty)</source>
        <translation>디스플레이에 연결할 수 없습니다(-display가 비어 있음)</translation>
    </message>
    <message>
        <source>no display could be reached (DISPLAY is empty)</source>
        <translation>디스플레이에 연결할 수 없습니다(DISPLAY가 비어 있음)</translation>
    </message>
    <message>
        <source>no display could be reached (is %1 a running X server?)</source>
        <translation>디스플레이에 연결할 수 없습니다(%1에서 X 서버가 실행 중입니까?)</translation>
    </message>
</context>
<context>
    <name>Surface</name>
    <message>
        <source>A hyperboloid of one sheet: AB is skew to the axis</source>
        <translation>일엽쌍곡면: AB는 축과 꼬인 위치에 있습니다</translation>
    </message>
    <message>
        <source>A cone: the line AB meets the axis</source>
        <translation>원뿔면: 직선 AB가 축과 만납니다</translation>
    </message>
    <message>
        <source>A double cone: the line AB meets the axis inside the segment</source>
        <translation>이중 원뿔면: 직선 AB가 선분 안에서 축과 만납니다</translation>
    </message>
    <message>
        <source>A cylinder: AB is parallel to the axis</source>
        <translation>원기둥면: AB는 축에 평행합니다</translation>
    </message>
    <message>
        <source>A flat ring: AB is perpendicular to the axis</source>
        <translation>원환: AB는 축에 수직입니다</translation>
    </message>
    <message>
        <source>A disc: AB is perpendicular to the axis and meets it</source>
        <translation>원판: AB는 축에 수직이고 축과 만납니다</translation>
    </message>
    <message>
        <source>No surface: AB lies on the axis, and a turn leaves it in place</source>
        <translation>곡면 없음: AB가 축 위에 있어 회전해도 제자리에 있습니다</translation>
    </message>
    <message>
        <source>A circle: A and B are the same point</source>
        <translation>원: A와 B가 같은 점입니다</translation>
    </message>
    <message>
        <source>A point: A and B are the same point, on the axis</source>
        <translation>점: A와 B가 축 위의 같은 점입니다</translation>
    </message>
    <message>
        <source>Equation: %1</source>
        <translation>방정식: %1</translation>
    </message>
    <message>
        <source>Standard form: %1</source>
        <translation>표준형: %1</translation>
    </message>
    <message>
        <source>Gorge (the narrowest circle): radius %1 at %2</source>
        <translation>허리원(가장 좁은 원): 반지름 %1, 위치 %2</translation>
    </message>
    <message>
        <source>The gorge lies on the traced part.</source>
        <translation>허리원은 그려진 부분에 있습니다.</translation>
    </message>
    <message>
        <source>The gorge lies outside the traced part.</source>
        <translation>허리원은 그려진 부분 밖에 있습니다.</translation>
    </message>
    <message>
        <source>Vertex at %1</source>
        <translation>꼭짓점: %1</translation>
    </message>
    <message>
        <source>The vertex is the end A.</source>
        <translation>꼭짓점은 끝점 A입니다.</translation>
    </message>
    <message>
        <source>The vertex is the end B.</source>
        <translation>꼭짓점은 끝점 B입니다.</translation>
    </message>
    <message>
        <source>The vertex lies outside the traced part.</source>
        <translation>꼭짓점은 그려진 부분 밖에 있습니다.</translation>
    </message>
    <message>
        <source>Radius %1</source>
        <translation>반지름 %1</translation>
    </message>
    <message>
        <source>Inner radius %1, outer radius %2</source>
        <translation>안쪽 반지름 %1, 바깥쪽 반지름 %2</translation>
    </message>
    <message>
        <source>Radius at A: %1, at B: %2</source>
        <translation>A에서의 반지름: %1, B에서의 반지름: %2</translation>
    </message>
    <message>
        <source>Traced: %1</source>
        <translation>그려진 범위: %1</translation>
    </message>
</context>
<context>
    <name>SurfaceWindow</name>
    <message>
        <source>Surface</source>
        <translation>곡면</translation>
    </message>
    <message>
        <source>What a whole turn of the segment AB about the chosen axis sweeps</source>
        <translation>선분 AB가 선택한 축을 중심으로 한 바퀴 돌며 만드는 곡면</translation>
    </message>
    <message>
        <source>Letters at the axes</source>
        <translation>좌표축의 글자</translation>
    </message>
    <message>
        <source>Gorge circle</source>
        <translation>허리원</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>자오선</translation>
    </message>
    <message>
        <source>Second family of lines</source>
        <translation>두 번째 직선족</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>그려지는 곡면</translation>
    </message>
</context>
<context>
    <name>ViewWindow</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>회전쌍곡면</translation>
    </message>
    <message>
        <source>%1 (closing)</source>
        <translation>%1 (끝내는 중)</translation>
    </message>
</context>
</TS>
