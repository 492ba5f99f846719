<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid %1</source>
        <translation>Dönel Hiperboloit %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: you may use, copy, change and share it, also with your students.</source>
        <translation>MIT lisansı altında özgür yazılım: kullanabilir, kopyalayabilir, değiştirebilir ve öğrencilerinizle de paylaşabilirsiniz.</translation>
    </message>
    <message>
        <source>Source code: %1</source>
        <translation>Kaynak kodu: %1</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Diller: %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Daha fazla bilgi için “%1 --help” komutunu deneyin.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>“%1” seçeneğinden sonra değer eksik</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>“%1” seçeneğinden sonra beklenmeyen değer</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Bu yardımı gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Sürümü gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>link</source>
        <translation>bağlantı</translation>
    </message>
    <message>
        <source>Open the view that a link describes.</source>
        <translation>Bir bağlantının tarif ettiği görünümü açar.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>dil</translation>
    </message>
    <message>
        <source>Show the program in this language.</source>
        <translation>Programı bu dilde gösterir.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Kullanım: %1 [seçenekler]</translation>
    </message>
    <message>
        <source>Shows how a rotational hyperboloid arises as the surface swept by a
straight line segment turning about a coordinate axis.</source>
        <translation>Bir koordinat ekseni etrafında dönen bir doğru parçasının taradığı yüzey
olarak dönel hiperboloidin nasıl oluştuğunu gösterir.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Seçenekler:</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Diller: %1.</translation>
    </message>
    <message>
        <source>A link, as &quot;Copy link&quot; in the picture&apos;s menu writes it, fills the panel&apos;s
fields and presses Setting (and Start where it says &quot;start&quot;), for example:</source>
        <translation>Resmin menüsündeki “Bağlantıyı kopyala” ile yazılan biçimdeki bir bağlantı,
panelin alanlarını doldurur ve Çiz düğmesine basar (“start” içeriyorsa
Başlat düğmesine de), örneğin:</translation>
    </message>
    <message>
        <source>Qt&apos;s common options, such as -platform NAME, -display DISPLAY and -style STYLE,
are passed on to Qt, also with two dashes and as --platform=NAME; the manual
page %1(1) lists them.</source>
        <translation>Qt&apos;nin -platform NAME, -display DISPLAY ve -style STYLE gibi ortak
seçenekleri Qt&apos;ye iletilir, iki tireyle ve --platform=NAME biçiminde de;
bunları %1(1) kılavuz sayfası listeler.</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;; the languages are: %2</source>
        <translation>“%1” diline çeviri yok; diller şunlardır: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>bilinmeyen seçenek “%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>beklenmeyen argüman “%1”</translation>
    </message>
    <message>
        <source>In the picture window, drag the picture to turn the view, and zoom with
the wheel or by pinching; a right click opens the picture&apos;s menu. Keys:</source>
        <translation>Resim penceresinde resmi sürükleyerek görünümü döndürün, fare tekerleğiyle ya
da iki parmakla kıstırarak yakınlaştırıp uzaklaştırın; sağ tıklama resmin
menüsünü açar. Tuşlar:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Kontrol paneli</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>A =</source>
        <translation>A =</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Doğru parçası</translation>
    </message>
    <message>
        <source>B =</source>
        <translation>B =</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Ölçek</translation>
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
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Rot. round x</source>
        <translation>x etrafında dön</translation>
    </message>
    <message>
        <source>Rot round y</source>
        <translation>y etrafında dön</translation>
    </message>
    <message>
        <source>Rot round z</source>
        <translation>z etrafında dön</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Çiz</translation>
    </message>
    <message>
        <source>Horiz. angle</source>
        <translation>Yatay açı</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Düşey açı</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>max</source>
        <translation>maks</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>ControlPanelAccessible</name>
    <message>
        <source>Control panel</source>
        <translation>Kontrol paneli</translation>
    </message>
    <message>
        <source>The segment&apos;s end points, the viewing angles, the world window, the axis of rotation and the speed</source>
        <translation>Doğru parçasının uç noktaları, bakış açıları, düzlem penceresi, dönme ekseni ve hız</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Turns the segment once about the chosen axis in 80 steps, drawing every position over the picture</source>
        <translation>Doğru parçasını seçilen eksen etrafında 80 adımda bir kez döndürür ve her konumunu resmin üzerine çizer</translation>
    </message>
    <message>
        <source>A, x coordinate</source>
        <translation>A, x koordinatı</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s first end point</source>
        <translation>Doğru parçasının birinci uç noktasının x koordinatı</translation>
    </message>
    <message>
        <source>A, y coordinate</source>
        <translation>A, y koordinatı</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s first end point</source>
        <translation>Doğru parçasının birinci uç noktasının y koordinatı</translation>
    </message>
    <message>
        <source>Point A</source>
        <translation>A noktası</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of A</source>
        <translation>Sağdaki üç alan A noktasının x, y ve z koordinatlarını içerir</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Doğru parçası</translation>
    </message>
    <message>
        <source>Heading of the segment&apos;s two end points</source>
        <translation>Doğru parçasının iki uç noktasının başlığı</translation>
    </message>
    <message>
        <source>A, z coordinate</source>
        <translation>A, z koordinatı</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s first end point</source>
        <translation>Doğru parçasının birinci uç noktasının z koordinatı</translation>
    </message>
    <message>
        <source>B, x coordinate</source>
        <translation>B, x koordinatı</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s second end point</source>
        <translation>Doğru parçasının ikinci uç noktasının x koordinatı</translation>
    </message>
    <message>
        <source>B, y coordinate</source>
        <translation>B, y koordinatı</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s second end point</source>
        <translation>Doğru parçasının ikinci uç noktasının y koordinatı</translation>
    </message>
    <message>
        <source>B, z coordinate</source>
        <translation>B, z koordinatı</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s second end point</source>
        <translation>Doğru parçasının ikinci uç noktasının z koordinatı</translation>
    </message>
    <message>
        <source>Point B</source>
        <translation>B noktası</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of B</source>
        <translation>Sağdaki üç alan B noktasının x, y ve z koordinatlarını içerir</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Heading of the two viewing angles</source>
        <translation>İki bakış açısının başlığı</translation>
    </message>
    <message>
        <source>Horizontal viewing angle, degrees</source>
        <translation>Yatay bakış açısı, derece</translation>
    </message>
    <message>
        <source>Direction of view, turned from the x axis towards the y axis</source>
        <translation>Bakış doğrultusu, x ekseninden y eksenine doğru döndürülmüş</translation>
    </message>
    <message>
        <source>Vertical viewing angle, degrees</source>
        <translation>Düşey bakış açısı, derece</translation>
    </message>
    <message>
        <source>Height of the view above the x y plane</source>
        <translation>Bakış doğrultusunun xy düzlemiyle yaptığı açı</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Ölçek</translation>
    </message>
    <message>
        <source>Heading of the bounds of the world window</source>
        <translation>Düzlem penceresinin sınırlarının başlığı</translation>
    </message>
    <message>
        <source>x bounds</source>
        <translation>x sınırları</translation>
    </message>
    <message>
        <source>The two fields to the right hold the x bounds</source>
        <translation>Sağdaki iki alan x sınırlarını içerir</translation>
    </message>
    <message>
        <source>y bounds</source>
        <translation>y sınırları</translation>
    </message>
    <message>
        <source>The two fields to the right hold the y bounds</source>
        <translation>Sağdaki iki alan y sınırlarını içerir</translation>
    </message>
    <message>
        <source>Lower x bound</source>
        <translation>x alt sınırı</translation>
    </message>
    <message>
        <source>x at the left edge of the picture</source>
        <translation>Resmin sol kenarındaki x</translation>
    </message>
    <message>
        <source>Upper x bound</source>
        <translation>x üst sınırı</translation>
    </message>
    <message>
        <source>x at the right edge of the picture</source>
        <translation>Resmin sağ kenarındaki x</translation>
    </message>
    <message>
        <source>Lower y bound</source>
        <translation>y alt sınırı</translation>
    </message>
    <message>
        <source>y at the bottom edge of the picture</source>
        <translation>Resmin alt kenarındaki y</translation>
    </message>
    <message>
        <source>Upper y bound, computed</source>
        <translation>y üst sınırı, hesaplanır</translation>
    </message>
    <message>
        <source>y at the top edge of the picture; not editable, it follows from the other bounds and the picture&apos;s shape when you leave one of them</source>
        <translation>Resmin üst kenarındaki y; düzenlenemez, alanlarından birinden çıktığınızda diğer sınırlardan ve resmin biçiminden hesaplanır</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Programı sonlandırır</translation>
    </message>
    <message>
        <source>Rotate about the x axis</source>
        <translation>x ekseni etrafında döndür</translation>
    </message>
    <message>
        <source>Start turns the segment about x</source>
        <translation>Başlat, doğru parçasını x etrafında döndürür</translation>
    </message>
    <message>
        <source>Rotate about the y axis</source>
        <translation>y ekseni etrafında döndür</translation>
    </message>
    <message>
        <source>Start turns the segment about y</source>
        <translation>Başlat, doğru parçasını y etrafında döndürür</translation>
    </message>
    <message>
        <source>Rotate about the z axis</source>
        <translation>z ekseni etrafında döndür</translation>
    </message>
    <message>
        <source>Start turns the segment about z</source>
        <translation>Başlat, doğru parçasını z etrafında döndürür</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Çiz</translation>
    </message>
    <message>
        <source>Reads the fields, clears the picture and draws the axes and the segment</source>
        <translation>Alanları okur, resmi temizler, eksenleri ve doğru parçasını çizer</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Yatay açı</translation>
    </message>
    <message>
        <source>Label of the horizontal viewing angle</source>
        <translation>Yatay bakış açısının etiketi</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Düşey açı</translation>
    </message>
    <message>
        <source>Label of the vertical viewing angle</source>
        <translation>Düşey bakış açısının etiketi</translation>
    </message>
    <message>
        <source>Speed, 1 fastest, 10 slowest</source>
        <translation>Hız, 1 en hızlı, 10 en yavaş</translation>
    </message>
    <message>
        <source>Time between two steps of the turn: the position times 20 milliseconds</source>
        <translation>Dönmenin iki adımı arasındaki süre: konum çarpı 20 milisaniye</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Heading of the speed bar</source>
        <translation>Hız çubuğunun başlığı</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>En hızlı</translation>
    </message>
    <message>
        <source>The top end of the speed bar</source>
        <translation>Hız çubuğunun üst ucu</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>En yavaş</translation>
    </message>
    <message>
        <source>The bottom end of the speed bar</source>
        <translation>Hız çubuğunun alt ucu</translation>
    </message>
</context>
<context>
    <name>DecimalHint</name>
    <message>
        <source>The decimal mark is the point: 1.5, not 1,5</source>
        <translation>Ondalık ayırıcı noktadır: 1,5 değil, 1.5</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Kayan noktalı sayılarda sıfıra bölme.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Geçersiz kayan nokta işlemi.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Kayan nokta taşması.</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Keys in the picture</source>
        <translation>Resim üzerindeki tuşlar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid: a short guide</source>
        <translation>Dönel Hiperboloit: kısa kılavuz</translation>
    </message>
    <message>
        <source>What you see</source>
        <translation>Ne görüyorsunuz</translation>
    </message>
    <message>
        <source>A straight segment AB turns about a coordinate axis. The program draws each of its positions over the last, and the family of lines traces the surface it sweeps: a hyperboloid of one sheet where AB and the axis are skew, a cone or a cylinder in special cases.</source>
        <translation>AB doğru parçası bir koordinat ekseni etrafında döner. Program her konumunu bir öncekinin üzerine çizer ve bu doğru parçaları ailesi, taranan yüzeyi ortaya çıkarır: AB ile eksen aykırı olduğunda tek kanatlı hiperboloit, özel durumlarda bir koni veya bir silindir.</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>Çiz ve Başlat</translation>
    </message>
    <message>
        <source>Setting reads the fields, clears the picture and draws the axes in blue and the segment AB in red. Start turns the segment about the chosen axis in 80 steps of 4.5 degrees. Start during a run begins a second run inside the first. Exit ends the program.</source>
        <translation>Çiz, alanları okur, resmi temizler, eksenleri mavi ve AB doğru parçasını kırmızı çizer. Başlat, doğru parçasını seçilen eksen etrafında 4,5 derecelik 80 adımda döndürür. Dönme sürerken Başlat düğmesine yeniden basılırsa birincinin içinde ikinci bir dönme başlar. Çıkış programı sonlandırır.</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>Alanlar</translation>
    </message>
    <message>
        <source>A and B are the end points of the segment (x, y, z). The horizontal angle turns the view from the x axis towards y, the vertical angle raises it above the xy plane, both in degrees. Under Scale, x gives the left and right edges of the picture and y its bottom edge; the upper y bound is computed when you leave one of these fields, so that the picture is not distorted. Write numbers with a point: 1.5, not 1,5. A segment with an end outside the picture is not drawn; a value that cannot work, such as two equal x bounds, opens an error box.</source>
        <translation>A ve B, doğru parçasının uç noktalarıdır (x, y, z). Yatay açı görünümü x ekseninden y eksenine doğru döndürür, düşey açı onu xy düzleminin üzerine kaldırır; ikisi de derece cinsindendir. Ölçek altında x resmin sol ve sağ kenarlarını, y ise alt kenarını verir; resim bozulmasın diye y üst sınırı, bu alanlardan birinden çıktığınızda hesaplanır. Sayıları noktayla yazın: 1,5 değil, 1.5. Bir ucu resmin dışında kalan doğru parçası çizilmez; iki eşit x sınırı gibi geçersiz bir değer bir hata penceresi açar.</translation>
    </message>
    <message>
        <source>Axis and speed</source>
        <translation>Eksen ve hız</translation>
    </message>
    <message>
        <source>The three round buttons choose the axis that Start turns about. The speed bar sets the pace: at the top 20 milliseconds a step, at the bottom 200.</source>
        <translation>Üç yuvarlak düğme, Başlat ile döndürülecek ekseni seçer. Hız çubuğu tempoyu ayarlar: en üstte adım başına 20 milisaniye, en altta 200.</translation>
    </message>
    <message>
        <source>Looking around</source>
        <translation>Görünümü değiştirmek</translation>
    </message>
    <message>
        <source>Drag the picture to turn the view, or use the arrow keys. The wheel, a pinch of two fingers, + and - zoom. The angle and window fields follow, and every line drawn so far stays in the picture. Reset view (Home) goes back to the view of the last Setting.</source>
        <translation>Görünümü döndürmek için resmi sürükleyin veya ok tuşlarını kullanın. Fare tekerleği, iki parmakla kıstırma, + ve - yakınlaştırır ve uzaklaştırır. Açı ve pencere alanları buna uyar ve şimdiye kadar çizilen her çizgi resimde kalır. Görünümü sıfırla (Home), son Çiz işleminin görünümüne döner.</translation>
    </message>
    <message>
        <source>Copying, saving and sharing</source>
        <translation>Kopyalama, kaydetme ve paylaşma</translation>
    </message>
    <message>
        <source>On the desktop, a right click on the picture opens its menu: copy the picture, save it (PNG or SVG) or print it, copy a link, the Surface window, full screen. In the web edition the buttons under Copy link save, copy, share and print the picture. A link holds the panel&apos;s fields and the runs made since the last Setting: opened in a browser, or given to the desktop program with --view, it fills them in, presses Setting and makes the runs again.</source>
        <translation>Masaüstü sürümünde resme sağ tıklamak resmin menüsünü açar: resmi kopyalama, kaydetme (PNG veya SVG) ya da yazdırma, bağlantıyı kopyalama, Yüzey penceresi, tam ekran. Web sürümünde Bağlantıyı kopyala düğmesinin altındaki düğmeler resmi kaydeder, kopyalar, paylaşır ve yazdırır. Bağlantı, panelin alanlarını ve son Çiz işleminden bu yana yapılan dönmeleri içerir: tarayıcıda açıldığında ya da --view ile masaüstü programına verildiğinde alanları doldurur, Çiz düğmesine basar ve dönmeleri yeniden yapar.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn the view; with Shift, by a smaller step.</source>
        <translation>Görünümü döndürür; Shift ile daha küçük adımlarla.</translation>
    </message>
    <message>
        <source>Zoom in and out about the picture&apos;s middle.</source>
        <translation>Resmin ortası etrafında yakınlaştırır ve uzaklaştırır.</translation>
    </message>
    <message>
        <source>Zoom in and out, also while the picture lacks the focus.</source>
        <translation>Resim odakta değilken de yakınlaştırır ve uzaklaştırır.</translation>
    </message>
    <message>
        <source>Reset view: back to the view of the last Setting.</source>
        <translation>Görünümü sıfırla: son Çiz işleminin görünümüne döner.</translation>
    </message>
    <message>
        <source>Full screen, and back.</source>
        <translation>Tam ekran ve geri.</translation>
    </message>
    <message>
        <source>Leave full screen.</source>
        <translation>Tam ekrandan çıkar.</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard.</source>
        <translation>Resmi panoya kopyalar.</translation>
    </message>
    <message>
        <source>Save the picture as a file.</source>
        <translation>Resmi dosya olarak kaydeder.</translation>
    </message>
    <message>
        <source>Show the control panel again.</source>
        <translation>Kontrol panelini yeniden gösterir.</translation>
    </message>
    <message>
        <source>Open the Surface window.</source>
        <translation>Yüzey penceresini açar.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu.</source>
        <translation>Resmin menüsünü açar.</translation>
    </message>
    <message>
        <source>Open the guide.</source>
        <translation>Kılavuzu açar.</translation>
    </message>
    <message>
        <source>Print the picture.</source>
        <translation>Resmi yazdırır.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: Deutsch, français, polski.</extracomment>
        <translation>Türkçe</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Dönel Hiperboloit</translation>
    </message>
    <message>
        <source>Surface of Revolution Viewer</source>
        <translation>Dönel Yüzey Görüntüleyici</translation>
    </message>
    <message>
        <source>Watch a turning line segment sweep out a hyperboloid</source>
        <translation>Dönen bir doğru parçasının hiperboloidi nasıl taradığını izleyin</translation>
    </message>
    <message>
        <source>hyperboloid;surface;revolution;rotation;geometry;3D;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>hiperboloit;hiperboloid;yüzey;dönel yüzey;dönme;geometri;3B;</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Link copied</source>
        <translation>Bağlantı kopyalandı</translation>
    </message>
    <message>
        <source>The browser refused the clipboard: the link is in the address bar</source>
        <translation>Tarayıcı panoya erişimi reddetti: bağlantı adres çubuğunda</translation>
    </message>
    <message>
        <source>The browser refused the clipboard</source>
        <translation>Tarayıcı panoya erişimi reddetti</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>Oluşan yüzey</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>The program has ended. Reload the page to start it again.</source>
        <translation>Program sona erdi. Yeniden başlatmak için sayfayı yeniden yükleyin.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Bağlantıyı kopyala</translation>
    </message>
    <message>
        <source>Puts an address that opens the page with the panel&apos;s fields as they are now on the clipboard</source>
        <translation>Sayfayı panelin alanlarının şu anki değerleriyle açan bir adresi panoya koyar</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Shows the picture alone on the whole screen, as F11 does; Escape, F11 or this button come back</source>
        <translation>F11 gibi, resmi tek başına tüm ekranda gösterir; Escape, F11 veya bu düğme geri döner</translation>
    </message>
    <message>
        <source>Shows or hides what a whole turn of the segment sweeps: its name, equation and gorge</source>
        <translation>Doğru parçasının tam bir dönüşte taradığı yüzeyi gösterir veya gizler: adını, denklemini ve boğaz çemberini</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>A new version is ready:</source>
        <translation>Yeni bir sürüm hazır:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Yeniden yükle</translation>
    </message>
    <message>
        <source>This browser cannot run the program. Open the page in a current browser.</source>
        <translation>Bu tarayıcı programı çalıştıramıyor. Sayfayı güncel bir tarayıcıda açın.</translation>
    </message>
    <message>
        <source>The program could not be loaded. Reload the page; if that does not help, tell whoever looks after this site.</source>
        <translation>Program yüklenemedi. Sayfayı yeniden yükleyin; bu işe yaramazsa bu sitenin bakımını yapan kişiye haber verin.</translation>
    </message>
    <message>
        <source>The picture could not be saved</source>
        <translation>Resim kaydedilemedi</translation>
    </message>
    <message>
        <source>The picture holds more lines than the page remembers: save it as PNG</source>
        <translation>Resim, sayfanın hatırladığından daha fazla çizgi içeriyor: PNG olarak kaydedin</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Resim kopyalandı</translation>
    </message>
    <message>
        <source>The picture could not be shared</source>
        <translation>Resim paylaşılamadı</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Resmi kaydet</translation>
    </message>
    <message>
        <source>Saves the picture as it is now, 500 by 500 pixels, as hyperboloid.png</source>
        <translation>Resmi şu anki hâliyle, 500 × 500 piksel boyutunda hyperboloid.png olarak kaydeder</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Resmi kopyala</translation>
    </message>
    <message>
        <source>Puts the picture as it is now on the clipboard as an image</source>
        <translation>Resmi şu anki hâliyle görüntü olarak panoya koyar</translation>
    </message>
    <message>
        <source>Share picture</source>
        <translation>Resmi paylaş</translation>
    </message>
    <message>
        <source>Hands the picture to another app, as a message or a mail</source>
        <translation>Resmi ileti veya e-posta olarak başka bir uygulamaya verir</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>SVG olarak kaydet</translation>
    </message>
    <message>
        <source>Saves the picture as lines that stay sharp at any size, with the fields&apos; values under it, as hyperboloid.svg</source>
        <translation>Resmi her boyutta keskin kalan çizgiler olarak, altında alanların değerleriyle hyperboloid.svg olarak kaydeder</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Prints the picture on one page, large, with the fields&apos; values under it</source>
        <translation>Resmi altında alanların değerleriyle tek bir sayfaya büyük olarak yazdırır</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.</source>
        <translation>Görünümü döndürmek için sürükleyin veya ok tuşlarını kullanın; fare tekerleği, + ve - yakınlaştırır ve uzaklaştırır.</translation>
    </message>
    <message>
        <source>Seen from a horizontal angle of %1° and a vertical angle of %2°; x from %3 to %4, y from %5 to %6.</source>
        <translation>%1° yatay açı ve %2° düşey açıdan görünüm; x %3 ile %4 arasında, y %5 ile %6 arasında.</translation>
    </message>
    <message>
        <source>%1 of %2 lines reach beyond the picture: switch on Lines up to the edge</source>
        <translation>%2 çizginin %1 tanesi resmin dışına taşıyor: “Kenara kadar çizgiler”i açın</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Görünümü sıfırla</translation>
    </message>
    <message>
        <source>Back to the angles and the window of the last Setting</source>
        <translation>Son Çiz işleminin açılarına ve penceresine döner</translation>
    </message>
    <message>
        <source>Lines up to the edge</source>
        <translation>Kenara kadar çizgiler</translation>
    </message>
    <message>
        <source>The view window; it holds the picture</source>
        <translation>Görünüm penceresi; resmi içerir</translation>
    </message>
    <message>
        <source>Picture frame</source>
        <translation>Resim çerçevesi</translation>
    </message>
    <message>
        <source>The raised frame around the picture</source>
        <translation>Resmin çevresindeki kabartmalı çerçeve</translation>
    </message>
    <message>
        <source>Picture of the hyperboloid</source>
        <translation>Hiperboloidin resmi</translation>
    </message>
    <message>
        <source>The coordinate axes in blue and every position of the segment in red, in a parallel projection. The Menu key or Shift+F10 opens its menu: copy, save, copy a link, show the control panel, reset the view, full screen.</source>
        <translation>Koordinat eksenleri mavi, doğru parçasının her konumu kırmızı, paralel izdüşümde. Menü tuşu veya Shift+F10 menüsünü açar: kopyala, kaydet, bağlantıyı kopyala, kontrol panelini göster, görünümü sıfırla, tam ekran.</translation>
    </message>
    <message>
        <source>Drag to turn, wheel to zoom, right-click for more</source>
        <translation>Döndürmek için sürükleyin, yakınlaştırmak için tekerleği çevirin, daha fazlası için sağ tıklayın</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Save picture as</source>
        <translation>Resmi farklı kaydet</translation>
    </message>
    <message>
        <source>%1 image (%2)</source>
        <translation>%1 resmi (%2)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Resmi kopyala</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Resmi farklı kaydet...</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Bağlantıyı kopyala</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Kontrol panelini göster</translation>
    </message>
    <message>
        <source>Surface...</source>
        <translation>Yüzey...</translation>
    </message>
    <message>
        <source>Pictures cannot be written as files ending in .%1 here. Name the file with one of these endings: %2; a name without an ending is saved as PNG.</source>
        <translation>Resimler burada .%1 uzantılı dosyalar olarak yazılamaz. Dosyaya şu uzantılardan birini verin: %2; uzantısız bir ad PNG olarak kaydedilir.</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Resim %1 olarak kaydedilemedi:
%2</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Yazdır...</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Resim yazdırılamadı.</translation>
    </message>
    <message>
        <source>The picture holds more lines than the program remembers, so it cannot be drawn again as a vector picture. Save it as PNG.</source>
        <translation>Resim, programın hatırladığından daha fazla çizgi içeriyor; bu yüzden vektör resim olarak yeniden çizilemez. PNG olarak kaydedin.</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>no display could be reached (DISPLAY is not set)</source>
        <translation>hiçbir ekrana ulaşılamadı (DISPLAY ayarlanmamış)</translation>
    </message>
    <message>
        <source>no display could be reached (-display is empty)</source>
        <translation>hiçbir ekrana ulaşılamadı (-display boş)</translation>
    </message>
    <message>
        <source>no display could be reached (DISPLAY is empty)</source>
        <translation>hiçbir ekrana ulaşılamadı (DISPLAY boş)</translation>
    </message>
    <message>
        <source>no display could be reached (is %1 a running X server?)</source>
        <translation>hiçbir ekrana ulaşılamadı (%1 üzerinde çalışan bir X sunucusu var mı?)</translation>
    </message>
</context>
<context>
    <name>Surface</name>
    <message>
        <source>A hyperboloid of one sheet: AB is skew to the axis</source>
        <translation>Tek kanatlı hiperboloit: AB eksenle aykırıdır</translation>
    </message>
    <message>
        <source>A cone: the line AB meets the axis</source>
        <translation>Koni: AB doğrusu ekseni keser</translation>
    </message>
    <message>
        <source>A double cone: the line AB meets the axis inside the segment</source>
        <translation>Çift koni: AB doğrusu ekseni doğru parçasının içinde keser</translation>
    </message>
    <message>
        <source>A cylinder: AB is parallel to the axis</source>
        <translation>Silindir: AB eksene paraleldir</translation>
    </message>
    <message>
        <source>A flat ring: AB is perpendicular to the axis</source>
        <translation>Halka: AB eksene diktir</translation>
    </message>
    <message>
        <source>A disc: AB is perpendicular to the axis and meets it</source>
        <translation>Daire: AB eksene diktir ve ekseni keser</translation>
    </message>
    <message>
        <source>No surface: AB lies on the axis, and a turn leaves it in place</source>
        <translation>Yüzey yok: AB eksen üzerindedir ve dönme onu yerinde bırakır</translation>
    </message>
    <message>
        <source>A circle: A and B are the same point</source>
        <translation>Çember: A ve B aynı noktadır</translation>
    </message>
    <message>
        <source>A point: A and B are the same point, on the axis</source>
        <translation>Nokta: A ve B eksen üzerinde aynı noktadır</translation>
    </message>
    <message>
        <source>Equation: %1</source>
        <translation>Denklem: %1</translation>
    </message>
    <message>
        <source>Standard form: %1</source>
        <translation>Standart biçim: %1</translation>
    </message>
    <message>
        <source>Gorge (the narrowest circle): radius %1 at %2</source>
        <translation>Boğaz çemberi (en dar çember): yarıçap %1, %2 konumunda</translation>
    </message>
    <message>
        <source>The gorge lies on the traced part.</source>
        <translation>Boğaz çemberi taranan kısımdadır.</translation>
    </message>
    <message>
        <source>The gorge lies outside the traced part.</source>
        <translation>Boğaz çemberi taranan kısmın dışındadır.</translation>
    </message>
    <message>
        <source>Vertex at %1</source>
        <translation>Tepe noktası: %1</translation>
    </message>
    <message>
        <source>The vertex is the end A.</source>
        <translation>Tepe noktası A ucudur.</translation>
    </message>
    <message>
        <source>The vertex is the end B.</source>
        <translation>Tepe noktası B ucudur.</translation>
    </message>
    <message>
        <source>The vertex lies outside the traced part.</source>
        <translation>Tepe noktası taranan kısmın dışındadır.</translation>
    </message>
    <message>
        <source>Radius %1</source>
        <translation>Yarıçap %1</translation>
    </message>
    <message>
        <source>Inner radius %1, outer radius %2</source>
        <translation>İç yarıçap %1, dış yarıçap %2</translation>
    </message>
    <message>
        <source>Radius at A: %1, at B: %2</source>
        <translation>A&apos;daki yarıçap: %1, B&apos;deki: %2</translation>
    </message>
    <message>
        <source>Traced: %1</source>
        <translation>Taranan: %1</translation>
    </message>
</context>
<context>
    <name>SurfaceWindow</name>
    <message>
        <source>Surface</source>
        <translation>Yüzey</translation>
    </message>
    <message>
        <source>What a whole turn of the segment AB about the chosen axis sweeps</source>
        <translation>AB doğru parçasının seçilen eksen etrafında tam bir dönüşte taradığı yüzey</translation>
    </message>
    <message>
        <source>Letters at the axes</source>
        <translation>Eksenlerde harfler</translation>
    </message>
    <message>
        <source>Gorge circle</source>
        <translation>Boğaz çemberi</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridyen</translation>
    </message>
    <message>
        <source>Second family of lines</source>
        <translation>İkinci doğru ailesi</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>Oluşan yüzey</translation>
    </message>
</context>
<context>
    <name>ViewWindow</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Dönel Hiperboloit</translation>
    </message>
    <message>
        <source>%1 (closing)</source>
        <translation>%1 (kapanıyor)</translation>
    </message>
</context>
</TS>
