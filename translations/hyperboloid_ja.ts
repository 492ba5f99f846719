<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid %1</source>
        <translation>回転双曲面 %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: you may use, copy, change and share it, also with your students.</source>
        <translation>MIT ライセンスのフリーソフトウェアです。自由に使用・複製・改変・共有でき、生徒と共有することもできます。</translation>
    </message>
    <message>
        <source>Source code: %1</source>
        <translation>ソースコード: %1</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>言語: %1。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>詳しくは「%1 --help」を実行してください。</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>「%1」の後に値がありません</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>「%1」の後に予期しない値があります</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Open the view that a link describes.</source>
        <translation>リンクが表す視点を開きます。</translation>
    </message>
    <message>
        <source>language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Show the program in this language.</source>
        <translation>この言語でプログラムを表示します。</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>使い方: %1 [オプション]</translation>
    </message>
    <message>
        <source>Shows how a rotational hyperboloid arises as the surface swept by a
straight line segment turning about a coordinate axis.</source>
        <translation>座標軸のまわりを回転する線分が掃く曲面として、回転双曲面ができる
様子を示します。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>言語: %1。</translation>
    </message>
    <message>
        <source>A link, as &quot;Copy link&quot; in the picture&apos;s menu writes it, fills the panel&apos;s
fields and presses Setting (and Start where it says &quot;start&quot;), for example:</source>
        <translation>画像のメニューの「リンクをコピー」が書き出す形のリンクは、パネルの欄を
埋めて「描画」を押します（「start」を含むときは「開始」も押します）。例:</translation>
    </message>
    <message>
        <source>Qt&apos;s common options, such as -platform NAME, -display DISPLAY and -style STYLE,
are passed on to Qt, also with two dashes and as --platform=NAME; the manual
page %1(1) lists them.</source>
        <translation>-platform NAME、-display DISPLAY、-style STYLE などの Qt の共通オプションは
Qt に渡されます。ハイフン 2 つや --platform=NAME の形でもかまいません。
一覧はマニュアルページ %1(1) にあります。</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;; the languages are: %2</source>
        <translation>「%1」への翻訳はありません。使える言語: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数「%1」</translation>
    </message>
    <message>
        <source>In the picture window, drag the picture to turn the view, and zoom with
the wheel or by pinching; a right click opens the picture&apos;s menu. Keys:</source>
        <translation>画像ウィンドウでは、画像をドラッグすると視点が回り、ホイールかピンチで
拡大・縮小します。右クリックで画像のメニューが開きます。キー:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>コントロールパネル</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>A =</source>
        <translation>A =</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線分</translation>
    </message>
    <message>
        <source>B =</source>
        <translation>B =</translation>
    </message>
    <message>
        <source>View</source>
        <translation>視点</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>範囲</translation>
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
        <translation>終了</translation>
    </message>
    <message>
        <source>Rot. round x</source>
        <translation>x 軸回転</translation>
    </message>
    <message>
        <source>Rot round y</source>
        <translation>y 軸回転</translation>
    </message>
    <message>
        <source>Rot round z</source>
        <translation>z 軸回転</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Horiz. angle</source>
        <translation>方位角</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>仰角</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速さ</translation>
    </message>
    <message>
        <source>max</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>min</source>
        <translation>遅い</translation>
    </message>
</context>
<context>
    <name>ControlPanelAccessible</name>
    <message>
        <source>Control panel</source>
        <translation>コントロールパネル</translation>
    </message>
    <message>
        <source>The segment&apos;s end points, the viewing angles, the world window, the axis of rotation and the speed</source>
        <translation>線分の端点、視点の角度、表示範囲、回転軸、速さ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Turns the segment once about the chosen axis in 80 steps, drawing every position over the picture</source>
        <translation>選んだ軸のまわりに線分を 80 ステップで 1 回転させ、各位置を画像に重ねて描きます</translation>
    </message>
    <message>
        <source>A, x coordinate</source>
        <translation>A の x 座標</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s first end point</source>
        <translation>線分の 1 つ目の端点の x 座標</translation>
    </message>
    <message>
        <source>A, y coordinate</source>
        <translation>A の y 座標</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s first end point</source>
        <translation>線分の 1 つ目の端点の y 座標</translation>
    </message>
    <message>
        <source>Point A</source>
        <translation>点 A</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of A</source>
        <translation>右の 3 つの欄は A の x、y、z です</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線分</translation>
    </message>
    <message>
        <source>Heading of the segment&apos;s two end points</source>
        <translation>線分の 2 つの端点の見出し</translation>
    </message>
    <message>
        <source>A, z coordinate</source>
        <translation>A の z 座標</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s first end point</source>
        <translation>線分の 1 つ目の端点の z 座標</translation>
    </message>
    <message>
        <source>B, x coordinate</source>
        <translation>B の x 座標</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s second end point</source>
        <translation>線分の 2 つ目の端点の x 座標</translation>
    </message>
    <message>
        <source>B, y coordinate</source>
        <translation>B の y 座標</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s second end point</source>
        <translation>線分の 2 つ目の端点の y 座標</translation>
    </message>
    <message>
        <source>B, z coordinate</source>
        <translation>B の z 座標</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s second end point</source>
        <translation>線分の 2 つ目の端点の z 座標</translation>
    </message>
    <message>
        <source>Point B</source>
        <translation>点 B</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of B</source>
        <translation>右の 3 つの欄は B の x、y、z です</translation>
    </message>
    <message>
        <source>View</source>
        <translation>視点</translation>
    </message>
    <message>
        <source>Heading of the two viewing angles</source>
        <translation>視点の 2 つの角度の見出し</translation>
    </message>
    <message>
        <source>Horizontal viewing angle, degrees</source>
        <translation>視点の方位角（度）</translation>
    </message>
    <message>
        <source>Direction of view, turned from the x axis towards the y axis</source>
        <translation>視線の向き。x 軸から y 軸の向きに回した角</translation>
    </message>
    <message>
        <source>Vertical viewing angle, degrees</source>
        <translation>視点の仰角（度）</translation>
    </message>
    <message>
        <source>Height of the view above the x y plane</source>
        <translation>xy 平面に対する視線の仰角</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Heading of the bounds of the world window</source>
        <translation>表示範囲の境界の見出し</translation>
    </message>
    <message>
        <source>x bounds</source>
        <translation>x の範囲</translation>
    </message>
    <message>
        <source>The two fields to the right hold the x bounds</source>
        <translation>右の 2 つの欄は x の範囲です</translation>
    </message>
    <message>
        <source>y bounds</source>
        <translation>y の範囲</translation>
    </message>
    <message>
        <source>The two fields to the right hold the y bounds</source>
        <translation>右の 2 つの欄は y の範囲です</translation>
    </message>
    <message>
        <source>Lower x bound</source>
        <translation>x の下限</translation>
    </message>
    <message>
        <source>x at the left edge of the picture</source>
        <translation>画像の左端の x</translation>
    </message>
    <message>
        <source>Upper x bound</source>
        <translation>x の上限</translation>
    </message>
    <message>
        <source>x at the right edge of the picture</source>
        <translation>画像の右端の x</translation>
    </message>
    <message>
        <source>Lower y bound</source>
        <translation>y の下限</translation>
    </message>
    <message>
        <source>y at the bottom edge of the picture</source>
        <translation>画像の下端の y</translation>
    </message>
    <message>
        <source>Upper y bound, computed</source>
        <translation>y の上限（計算値）</translation>
    </message>
    <message>
        <source>y at the top edge of the picture; not editable, it follows from the other bounds and the picture&apos;s shape when you leave one of them</source>
        <translation>画像の上端の y。編集はできません。ほかの境界のどれかの欄から移ると、ほかの境界と画像の形から決まります</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>プログラムを終了します</translation>
    </message>
    <message>
        <source>Rotate about the x axis</source>
        <translation>x 軸のまわりに回転</translation>
    </message>
    <message>
        <source>Start turns the segment about x</source>
        <translation>「開始」で線分が x 軸のまわりに回ります</translation>
    </message>
    <message>
        <source>Rotate about the y axis</source>
        <translation>y 軸のまわりに回転</translation>
    </message>
    <message>
        <source>Start turns the segment about y</source>
        <translation>「開始」で線分が y 軸のまわりに回ります</translation>
    </message>
    <message>
        <source>Rotate about the z axis</source>
        <translation>z 軸のまわりに回転</translation>
    </message>
    <message>
        <source>Start turns the segment about z</source>
        <translation>「開始」で線分が z 軸のまわりに回ります</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Reads the fields, clears the picture and draws the axes and the segment</source>
        <translation>欄を読み取り、画像を消去して、座標軸と線分を描きます</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>方位角</translation>
    </message>
    <message>
        <source>Label of the horizontal viewing angle</source>
        <translation>視点の方位角のラベル</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>仰角</translation>
    </message>
    <message>
        <source>Label of the vertical viewing angle</source>
        <translation>視点の仰角のラベル</translation>
    </message>
    <message>
        <source>Speed, 1 fastest, 10 slowest</source>
        <translation>速さ、1 が最も速く、10 が最も遅い</translation>
    </message>
    <message>
        <source>Time between two steps of the turn: the position times 20 milliseconds</source>
        <translation>回転の 1 ステップの間隔: 位置 × 20 ミリ秒</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速さ</translation>
    </message>
    <message>
        <source>Heading of the speed bar</source>
        <translation>速さのスライダーの見出し</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最も速い</translation>
    </message>
    <message>
        <source>The top end of the speed bar</source>
        <translation>速さのスライダーの上端</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>最も遅い</translation>
    </message>
    <message>
        <source>The bottom end of the speed bar</source>
        <translation>速さのスライダーの下端</translation>
    </message>
</context>
<context>
    <name>DecimalHint</name>
    <message>
        <source>The decimal mark is the point: 1.5, not 1,5</source>
        <translation>小数点はピリオドです: 1,5 ではなく 1.5</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Floating point division by zero.</source>
        <translation>浮動小数点数のゼロ除算です。</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>浮動小数点数の無効な演算です。</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>浮動小数点数のオーバーフローです。</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Keys in the picture</source>
        <translation>画像でのキー操作</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid: a short guide</source>
        <translation>回転双曲面: かんたんな手引き</translation>
    </message>
    <message>
        <source>What you see</source>
        <translation>画面に見えるもの</translation>
    </message>
    <message>
        <source>A straight segment AB turns about a coordinate axis. The program draws each of its positions over the last, and the family of lines traces the surface it sweeps: a hyperboloid of one sheet where AB and the axis are skew, a cone or a cylinder in special cases.</source>
        <translation>線分 AB が座標軸のまわりを回転します。プログラムは線分の各位置を前の位置に重ねて描き、その線分の集まりが、線分の掃く曲面を描き出します。AB と軸がねじれの位置にあれば一葉双曲面に、特別な場合には円錐面や円柱面になります。</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>「描画」と「開始」</translation>
    </message>
    <message>
        <source>Setting reads the fields, clears the picture and draws the axes in blue and the segment AB in red. Start turns the segment about the chosen axis in 80 steps of 4.5 degrees. Start during a run begins a second run inside the first. Exit ends the program.</source>
        <translation>「描画」は欄を読み取り、画像を消去して、座標軸を青で、線分 AB を赤で描きます。「開始」は、選んだ軸のまわりに線分を 4.5 度ずつ 80 ステップで回転させます。回転中に「開始」を押すと、最初の回転の中で 2 回目の回転が始まります。「終了」でプログラムを終わります。</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>各欄</translation>
    </message>
    <message>
        <source>A and B are the end points of the segment (x, y, z). The horizontal angle turns the view from the x axis towards y, the vertical angle raises it above the xy plane, both in degrees. Under Scale, x gives the left and right edges of the picture and y its bottom edge; the upper y bound is computed when you leave one of these fields, so that the picture is not distorted. Write numbers with a point: 1.5, not 1,5. A segment with an end outside the picture is not drawn; a value that cannot work, such as two equal x bounds, opens an error box.</source>
        <translation>A と B は線分の端点（x, y, z）です。方位角は視点を x 軸から y 軸の向きに回し、仰角は視点を xy 平面の上に上げます。どちらも単位は度です。「範囲」では、x で画像の左端と右端を、y で下端を指定します。y の上限は、画像がゆがまないように、これらの欄のどれかから移ったときに計算されます。数は小数点にピリオドを使って書きます: 1,5 ではなく 1.5。端点が画像の外にある線分は描かれません。x の 2 つの境界が等しいなど、成り立たない値を入れると、エラーのダイアログが開きます。</translation>
    </message>
    <message>
        <source>Axis and speed</source>
        <translation>回転軸と速さ</translation>
    </message>
    <message>
        <source>The three round buttons choose the axis that Start turns about. The speed bar sets the pace: at the top 20 milliseconds a step, at the bottom 200.</source>
        <translation>3 つの丸いボタンで、「開始」で回転させる軸を選びます。速さのスライダーで回転の速さを調節します: いちばん上で 1 ステップ 20 ミリ秒、いちばん下で 200 ミリ秒です。</translation>
    </message>
    <message>
        <source>Looking around</source>
        <translation>視点を変える</translation>
    </message>
    <message>
        <source>Drag the picture to turn the view, or use the arrow keys. The wheel, a pinch of two fingers, + and - zoom. The angle and window fields follow, and every line drawn so far stays in the picture. Reset view (Home) goes back to the view of the last Setting.</source>
        <translation>画像をドラッグするか矢印キーを使うと、視点が回ります。ホイール、2 本指のピンチ、+、- で拡大・縮小します。角度と範囲の欄もそれに合わせて変わり、それまでに描いた線はすべて画像に残ります。「視点を戻す」（Home）で、最後の「描画」のときの視点に戻ります。</translation>
    </message>
    <message>
        <source>Copying, saving and sharing</source>
        <translation>コピー、保存、共有</translation>
    </message>
    <message>
        <source>On the desktop, a right click on the picture opens its menu: copy the picture, save it (PNG or SVG) or print it, copy a link, the Surface window, full screen. In the web edition the buttons under Copy link save, copy, share and print the picture. A link holds the panel&apos;s fields and the runs made since the last Setting: opened in a browser, or given to the desktop program with --view, it fills them in, presses Setting and makes the runs again.</source>
        <translation>デスクトップ版では、画像を右クリックするとメニューが開きます。画像のコピー、保存（PNG または SVG）、印刷、リンクのコピー、「曲面」ウィンドウ、全画面の項目があります。Web 版では、「リンクをコピー」の下のボタンで画像を保存、コピー、共有、印刷できます。リンクにはパネルの欄と、最後の「描画」以降に行った回転が含まれます。ブラウザーで開くか、--view でデスクトップ版のプログラムに渡すと、欄に値が入り、「描画」が押され、回転がもう一度行われます。</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn the view; with Shift, by a smaller step.</source>
        <translation>視点を回します。Shift を押しながらだと小さく回します。</translation>
    </message>
    <message>
        <source>Zoom in and out about the picture&apos;s middle.</source>
        <translation>画像の中心を基準に拡大・縮小します。</translation>
    </message>
    <message>
        <source>Zoom in and out, also while the picture lacks the focus.</source>
        <translation>画像にフォーカスがなくても拡大・縮小します。</translation>
    </message>
    <message>
        <source>Reset view: back to the view of the last Setting.</source>
        <translation>視点を戻す: 最後の「描画」のときの視点に戻します。</translation>
    </message>
    <message>
        <source>Full screen, and back.</source>
        <translation>全画面にします。もう一度押すと元に戻ります。</translation>
    </message>
    <message>
        <source>Leave full screen.</source>
        <translation>全画面表示を終わります。</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard.</source>
        <translation>画像をクリップボードにコピーします。</translation>
    </message>
    <message>
        <source>Save the picture as a file.</source>
        <translation>画像をファイルに保存します。</translation>
    </message>
    <message>
        <source>Show the control panel again.</source>
        <translation>コントロールパネルを再び表示します。</translation>
    </message>
    <message>
        <source>Open the Surface window.</source>
        <translation>「曲面」ウィンドウを開きます。</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu.</source>
        <translation>画像のメニューを開きます。</translation>
    </message>
    <message>
        <source>Open the guide.</source>
        <translation>手引きを開きます。</translation>
    </message>
    <message>
        <source>Print the picture.</source>
        <translation>画像を印刷します。</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: Deutsch, français, polski.</extracomment>
        <translation>日本語</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>回転双曲面</translation>
    </message>
    <message>
        <source>Surface of Revolution Viewer</source>
        <translation>回転面ビューア</translation>
    </message>
    <message>
        <source>Watch a turning line segment sweep out a hyperboloid</source>
        <translation>回転する線分が双曲面を掃く様子を見る</translation>
    </message>
    <message>
        <source>hyperboloid;surface;revolution;rotation;geometry;3D;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>双曲面;曲面;回転面;回転;幾何;空間図形;3D;</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Link copied</source>
        <translation>リンクをコピーしました</translation>
    </message>
    <message>
        <source>The browser refused the clipboard: the link is in the address bar</source>
        <translation>ブラウザーがクリップボードへのアクセスを拒否しました。リンクはアドレスバーにあります</translation>
    </message>
    <message>
        <source>The browser refused the clipboard</source>
        <translation>ブラウザーがクリップボードへのアクセスを拒否しました</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>描かれる曲面</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>The program has ended. Reload the page to start it again.</source>
        <translation>プログラムは終了しました。もう一度始めるにはページを再読み込みしてください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Puts an address that opens the page with the panel&apos;s fields as they are now on the clipboard</source>
        <translation>パネルの欄の今の値でページを開くアドレスをクリップボードに置きます</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>Shows the picture alone on the whole screen, as F11 does; Escape, F11 or this button come back</source>
        <translation>F11 と同じく、画像だけを画面全体に表示します。Escape、F11、このボタンで戻ります</translation>
    </message>
    <message>
        <source>Shows or hides what a whole turn of the segment sweeps: its name, equation and gorge</source>
        <translation>線分の 1 回転が掃く曲面の名前、方程式、くびれの円を表示または非表示にします</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>A new version is ready:</source>
        <translation>新しいバージョンの準備ができました:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>This browser cannot run the program. Open the page in a current browser.</source>
        <translation>このブラウザーではプログラムを実行できません。最新のブラウザーでページを開いてください。</translation>
    </message>
    <message>
        <source>The program could not be loaded. Reload the page; if that does not help, tell whoever looks after this site.</source>
        <translation>プログラムを読み込めませんでした。ページを再読み込みしてください。それでも解決しない場合は、このサイトの管理者に知らせてください。</translation>
    </message>
    <message>
        <source>The picture could not be saved</source>
        <translation>画像を保存できませんでした</translation>
    </message>
    <message>
        <source>The picture holds more lines than the page remembers: save it as PNG</source>
        <translation>画像の線が、ページが記憶できる数を超えています。PNG で保存してください</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>画像をコピーしました</translation>
    </message>
    <message>
        <source>The picture could not be shared</source>
        <translation>画像を共有できませんでした</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>Saves the picture as it is now, 500 by 500 pixels, as hyperboloid.png</source>
        <translation>今の画像を 500 × 500 ピクセルで hyperboloid.png として保存します</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>Puts the picture as it is now on the clipboard as an image</source>
        <translation>今の画像を画像データとしてクリップボードに置きます</translation>
    </message>
    <message>
        <source>Share picture</source>
        <translation>画像を共有</translation>
    </message>
    <message>
        <source>Hands the picture to another app, as a message or a mail</source>
        <translation>画像をメッセージやメールとして別のアプリに渡します</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>SVG で保存</translation>
    </message>
    <message>
        <source>Saves the picture as lines that stay sharp at any size, with the fields&apos; values under it, as hyperboloid.svg</source>
        <translation>画像を、どの大きさでもくっきりした線として、下に欄の値を添えて hyperboloid.svg として保存します</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Prints the picture on one page, large, with the fields&apos; values under it</source>
        <translation>画像を 1 ページに大きく、下に欄の値を添えて印刷します</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.</source>
        <translation>ドラッグか矢印キーで視点を回します。ホイール、+、- で拡大・縮小します。</translation>
    </message>
    <message>
        <source>Seen from a horizontal angle of %1° and a vertical angle of %2°; x from %3 to %4, y from %5 to %6.</source>
        <translation>方位角 %1°、仰角 %2° からの眺め。x は %3 から %4、y は %5 から %6。</translation>
    </message>
    <message>
        <source>%1 of %2 lines reach beyond the picture: switch on Lines up to the edge</source>
        <translation>%2 本中 %1 本の線が画像からはみ出しています。「端までの線」をオンにしてください</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>視点を戻す</translation>
    </message>
    <message>
        <source>Back to the angles and the window of the last Setting</source>
        <translation>最後の「描画」の角度と範囲に戻します</translation>
    </message>
    <message>
        <source>Lines up to the edge</source>
        <translation>端までの線</translation>
    </message>
    <message>
        <source>The view window; it holds the picture</source>
        <translation>視点のウィンドウ。画像を含みます</translation>
    </message>
    <message>
        <source>Picture frame</source>
        <translation>画像の枠</translation>
    </message>
    <message>
        <source>The raised frame around the picture</source>
        <translation>画像のまわりの浮き出た枠</translation>
    </message>
    <message>
        <source>Picture of the hyperboloid</source>
        <translation>双曲面の画像</translation>
    </message>
    <message>
        <source>The coordinate axes in blue and every position of the segment in red, in a parallel projection. The Menu key or Shift+F10 opens its menu: copy, save, copy a link, show the control panel, reset the view, full screen.</source>
        <translation>座標軸は青、線分の各位置は赤で、平行投影で描かれています。メニューキーか Shift+F10 でメニューが開きます: コピー、保存、リンクのコピー、コントロールパネルの表示、視点を戻す、全画面。</translation>
    </message>
    <message>
        <source>Drag to turn, wheel to zoom, right-click for more</source>
        <translation>ドラッグで回転、ホイールで拡大・縮小、右クリックでその他の操作</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Save picture as</source>
        <translation>画像を名前を付けて保存</translation>
    </message>
    <message>
        <source>%1 image (%2)</source>
        <translation>%1 画像 (%2)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>画像を名前を付けて保存...</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>コントロールパネルを表示</translation>
    </message>
    <message>
        <source>Surface...</source>
        <translation>曲面...</translation>
    </message>
    <message>
        <source>Pictures cannot be written as files ending in .%1 here. Name the file with one of these endings: %2; a name without an ending is saved as PNG.</source>
        <translation>ここでは拡張子 .%1 のファイルに画像を書き出せません。次の拡張子のどれかを付けてください: %2。拡張子のない名前は PNG で保存されます。</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>画像を %1 として保存できませんでした:
%2</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>印刷...</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>画像を印刷できませんでした。</translation>
    </message>
    <message>
        <source>The picture holds more lines than the program remembers, so it cannot be drawn again as a vector picture. Save it as PNG.</source>
        <translation>画像の線が、プログラムが記憶できる数を超えているため、ベクター画像として描き直せません。PNG で保存してください。</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>no display could be reached (DISPLAY is not set)</source>
        <translation>ディスプレイに接続できません（DISPLAY が設定されていません）</translation>
    </message>
    <message>
        <source>no display could be reached (-display is empty)</source>
        <translation>ディスプレイに接続できません（-display が空です）</translation>
    </message>
    <message>
        <source>no display could be reached (DISPLAY is empty)</source>
        <translation>ディスプレイに接続できません（DISPLAY が空です）</translation>
    </message>
    <message>
        <source>no display could be reached (is %1 a running X server?)</source>
        <translation>ディスプレイに接続できません（%1 で X サーバーが動いていますか?）</translation>
    </message>
</context>
<context>
    <name>Surface</name>
    <message>
        <source>A hyperboloid of one sheet: AB is skew to the axis</source>
        <translation>一葉双曲面: AB は軸とねじれの位置にあります</translation>
    </message>
    <message>
        <source>A cone: the line AB meets the axis</source>
        <translation>円錐面: 直線 AB は軸と交わります</translation>
    </message>
    <message>
        <source>A double cone: the line AB meets the axis inside the segment</source>
        <translation>二重円錐面: 直線 AB は線分の内部で軸と交わります</translation>
    </message>
    <message>
        <source>A cylinder: AB is parallel to the axis</source>
        <translation>円柱面: AB は軸に平行です</translation>
    </message>
    <message>
        <source>A flat ring: AB is perpendicular to the axis</source>
        <translation>円環: AB は軸に垂直です</translation>
    </message>
    <message>
        <source>A disc: AB is perpendicular to the axis and meets it</source>
        <translation>円板: AB は軸に垂直で、軸と交わります</translation>
    </message>
    <message>
        <source>No surface: AB lies on the axis, and a turn leaves it in place</source>
        <translation>曲面なし: AB は軸上にあり、回転しても動きません</translation>
    </message>
    <message>
        <source>A circle: A and B are the same point</source>
        <translation>円: A と B は同じ点です</translation>
    </message>
    <message>
        <source>A point: A and B are the same point, on the axis</source>
        <translation>点: A と B は軸上の同じ点です</translation>
    </message>
    <message>
        <source>Equation: %1</source>
        <translation>方程式: %1</translation>
    </message>
    <message>
        <source>Standard form: %1</source>
        <translation>標準形: %1</translation>
    </message>
    <message>
        <source>Gorge (the narrowest circle): radius %1 at %2</source>
        <translation>くびれの円（最も小さい円）: 半径 %1、位置 %2</translation>
    </message>
    <message>
        <source>The gorge lies on the traced part.</source>
        <translation>くびれの円は描かれた部分にあります。</translation>
    </message>
    <message>
        <source>The gorge lies outside the traced part.</source>
        <translation>くびれの円は描かれた部分の外にあります。</translation>
    </message>
    <message>
        <source>Vertex at %1</source>
        <translation>頂点: %1</translation>
    </message>
    <message>
        <source>The vertex is the end A.</source>
        <translation>頂点は端点 A です。</translation>
    </message>
    <message>
        <source>The vertex is the end B.</source>
        <translation>頂点は端点 B です。</translation>
    </message>
    <message>
        <source>The vertex lies outside the traced part.</source>
        <translation>頂点は描かれた部分の外にあります。</translation>
    </message>
    <message>
        <source>Radius %1</source>
        <translation>半径 %1</translation>
    </message>
    <message>
        <source>Inner radius %1, outer radius %2</source>
        <translation>内側の半径 %1、外側の半径 %2</translation>
    </message>
    <message>
        <source>Radius at A: %1, at B: %2</source>
        <translation>A での半径: %1、B での半径: %2</translation>
    </message>
    <message>
        <source>Traced: %1</source>
        <translation>描かれた範囲: %1</translation>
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
        <translation>線分 AB が選んだ軸のまわりに 1 回転して掃く曲面</translation>
    </message>
    <message>
        <source>Letters at the axes</source>
        <translation>座標軸の文字</translation>
    </message>
    <message>
        <source>Gorge circle</source>
        <translation>くびれの円</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>子午線</translation>
    </message>
    <message>
        <source>Second family of lines</source>
        <translation>もう一組の直線群</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>描かれる曲面</translation>
    </message>
</context>
<context>
    <name>ViewWindow</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>回転双曲面</translation>
    </message>
    <message>
        <source>%1 (closing)</source>
        <translation>%1（終了中）</translation>
    </message>
</context>
</TS>
