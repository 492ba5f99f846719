// The page in each of the program's languages: chosen as the desktop chooses (the cases in
// tests/support/languagechoices.json), by the address's `lang` (in its fragment or its query) or
// else the browser's languages; its own texts, its panel's, the fault dialog's, and the decimal
// comma's hint; every caption within its place; English where there is no catalogue, also one
// that fails to load. Every caption fits on a phone too.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, beforeEach, describe, it } = require('node:test');

const choices = require('../../support/languagechoices.json');
const {
    PANEL_TABLE, SITE, assertCanvasShows, equalBoundsFault, serve,
} = require('../harness');
const { readPanel } = require('../readpanel');
const session = require('../session');

// What the page shows in each language: its title (the picture window's), the panel's heading,
// the line after Exit, the fault dialog's button and its text for equal x bounds, and the button
// that copies a link.
const LANGUAGES = {
    en: ['Rotational Hyperboloid', 'Control panel',
        'The program has ended. Reload the page to start it again.', 'OK',
        'Floating point division by zero.', 'Copy link'],
    de: ['Rotationshyperboloid', 'Bedienfeld',
        'Das Programm ist beendet. Zum Neustart die Seite neu laden.', 'OK',
        'Gleitkomma-Division durch null.', 'Link kopieren'],
    fr: ['Hyperboloïde de révolution', 'Panneau de commande',
        'Le programme est terminé. Rechargez la page pour le relancer.', 'OK',
        'Division par zéro en virgule flottante.', 'Copier le lien'],
    es: ['Hiperboloide de revolución', 'Panel de control',
        'El programa ha terminado. Recargue la página para iniciarlo de nuevo.', 'Aceptar',
        'División por cero en coma flotante.', 'Copiar enlace'],
    'pt-BR': ['Hiperboloide de revolução', 'Painel de controle',
        'O programa foi encerrado. Recarregue a página para iniciá-lo de novo.', 'OK',
        'Divisão por zero em ponto flutuante.', 'Copiar link'],
    it: ['Iperboloide di rotazione', 'Pannello di controllo',
        'Il programma è terminato. Ricaricare la pagina per avviarlo di nuovo.', 'OK',
        'Divisione per zero in virgola mobile.', 'Copia link'],
    pl: ['Hiperboloida obrotowa', 'Panel sterowania',
        'Program został zakończony. Aby uruchomić go ponownie, odśwież stronę.', 'OK',
        'Dzielenie przez zero w arytmetyce zmiennoprzecinkowej.', 'Kopiuj link'],
    ru: ['Гиперболоид вращения', 'Панель управления',
        'Программа завершена. Чтобы запустить её снова, перезагрузите страницу.', 'OK',
        'Деление на ноль в арифметике с плавающей точкой.', 'Копировать ссылку'],
    uk: ['Гіперболоїд обертання', 'Панель керування',
        'Програму завершено. Щоб запустити її знову, перезавантажте сторінку.', 'OK',
        'Ділення на нуль в арифметиці з рухомою комою.', 'Копіювати посилання'],
    'zh-CN': ['旋转双曲面', '控制面板', '程序已结束。请重新加载页面以再次启动。', '确定',
        '浮点运算除以零。', '复制链接'],
    cs: ['Rotační hyperboloid', 'Ovládací panel',
        'Program skončil. Chcete-li ho spustit znovu, načtěte stránku znovu.', 'OK',
        'Dělení nulou v pohyblivé řádové čárce.', 'Kopírovat odkaz'],
    sk: ['Rotačný hyperboloid', 'Ovládací panel',
        'Program sa skončil. Ak ho chcete spustiť znova, znova načítajte stránku.', 'OK',
        'Delenie nulou v pohyblivej rádovej čiarke.', 'Kopírovať odkaz'],
    hu: ['Forgási hiperboloid', 'Vezérlőpanel',
        'A program befejeződött. Az újraindításhoz töltse be újra az oldalt.', 'OK',
        'Lebegőpontos osztás nullával.', 'Hivatkozás másolása'],
    hr: ['Rotacijski hiperboloid', 'Upravljačka ploča',
        'Program je završen. Da biste ga ponovno pokrenuli, ponovno učitajte stranicu.', 'U redu',
        'Dijeljenje nulom u pomičnom zarezu.', 'Kopiraj poveznicu'],
    nl: ['Omwentelingshyperboloïde', 'Bedieningspaneel',
        'Het programma is beëindigd. Laad de pagina opnieuw om het weer te starten.', 'OK',
        'Deling door nul bij drijvendekommagetallen.', 'Link kopiëren'],
    tr: ['Dönel Hiperboloit', 'Kontrol paneli',
        'Program sona erdi. Yeniden başlatmak için sayfayı yeniden yükleyin.', 'Tamam',
        'Kayan noktalı sayılarda sıfıra bölme.', 'Bağlantıyı kopyala'],
    ja: ['回転双曲面', 'コントロールパネル',
        'プログラムは終了しました。もう一度始めるにはページを再読み込みしてください。', 'OK',
        '浮動小数点数のゼロ除算です。', 'リンクをコピー'],
    ko: ['회전쌍곡면', '제어판', '프로그램이 끝났습니다. 다시 시작하려면 페이지를 새로 고치십시오.',
        '확인', '부동 소수점 0으로 나누기.', '링크 복사'],
};

// A few of the panel's texts as a teacher of each language reads them: the Setting button, the
// first radio button, the horizontal angle's label and the lower x bound's accessible name.
const PANEL_TEXTS = {
    en: ['Setting', 'Rot. round x', 'Horiz. angle', 'Lower x bound'],
    cs: ['Použít', 'Rotace kolem x', 'Vodor. úhel', 'Dolní mez x'],
    de: ['Zeigen', 'Drehung um x', 'Horiz. Winkel', 'Untere x-Grenze'],
    es: ['Aplicar', 'Girar sobre x', 'Ángulo horiz.', 'Límite inferior de x'],
    fr: ['Valider', 'Rot. autour de x', 'Angle horiz.', 'Borne inférieure de x'],
    hr: ['Nacrtaj', 'Rotacija oko x', 'Vodor. kut', 'Donja granica za x'],
    hu: ['Rajzol', 'Forgatás x körül', 'Vízsz. szög', 'x alsó határa'],
    it: ['Applica', 'Rot. attorno a x', 'Angolo orizz.', 'Limite inferiore di x'],
    ja: ['描画', 'x 軸回転', '方位角', 'x の下限'],
    ko: ['그리기', 'x축 중심 회전', '방위각', 'x의 하한'],
    nl: ['Teken', 'Rotatie om x', 'Horiz. hoek', 'Ondergrens van x'],
    pl: ['Ustaw', 'Obrót wokół x', 'Kąt poziomy', 'Dolna granica x'],
    'pt-BR': ['Aplicar', 'Em torno de x', 'Ângulo horiz.', 'Limite inferior de x'],
    ru: ['Задать', 'Вокруг оси x', 'Гориз. угол', 'Нижняя граница по x'],
    sk: ['Použiť', 'Rotácia okolo x', 'Vodor. uhol', 'Dolná hranica x'],
    tr: ['Çiz', 'x etrafında dön', 'Yatay açı', 'x alt sınırı'],
    uk: ['Задати', 'Навколо осі x', 'Гориз. кут', 'Нижня межа за x'],
    'zh-CN': ['绘制', '绕 x 轴旋转', '水平角', 'x 的下界'],
};

// The faces the page names for the Chinese, Japanese and Korean characters (style.css), each
// after the panel's Latin ones; Chromium says which of them drew a caption.
const LATIN_FACES = ['MS Sans Serif', 'Liberation Sans', 'Arial', 'Helvetica'];
const CJK_FACES = {
    'zh-CN': ['Noto Sans CJK SC'],
    ja: ['VL Gothic', 'IPAGothic', 'Noto Sans CJK JP'],
    ko: ['NanumGothic', 'Noto Sans CJK KR'],
};

// The page's catalogue of a language as the build converted it (lang/TAG.js); for English, the
// panel table's own texts.
function panelCatalogue(tag) {
    if (tag === 'en') {
        return { caption: (text) => text, spoken: (text) => text, picture: (text) => text };
    }
    const script = fs.readFileSync(path.join(session.site, 'lang', `${tag}.js`), 'utf8');
    const texts = JSON.parse(script.slice(script.indexOf('{'), script.lastIndexOf('}') + 1));
    return {
        caption: (text) => texts.ControlPanel[text],
        spoken: (text) => texts.ControlPanelAccessible[text],
        picture: (text) => texts.Picture[text],
    };
}

// Every control's caption, accessible name and description, and the panel's description, as
// the language's catalogue has them.
async function assertPanelIn(page, tag) {
    const { caption, spoken } = panelCatalogue(tag);
    const shown = Object.fromEntries((await page.evaluate(readPanel)).map((c) => [c.name, c]));
    if (PANEL_TEXTS[tag]) {
        assert.deepEqual([shown.Button1.text, shown.RadioRotX.text, shown.StaticText11.text,
            shown.EditX1.accessibleName], PANEL_TEXTS[tag]);
    }
    for (const row of PANEL_TABLE.controls) {
        // A field's initial text is a number, the same in every language.
        const text = ['edit', 'trackbar'].includes(row.kind) ? row.text : caption(row.text);
        const { accessibleName, accessibleDescription } = shown[row.name];
        assert.deepEqual([shown[row.name].text, accessibleName, accessibleDescription],
            [text, spoken(row.accessibleName), spoken(row.accessibleDescription)], row.name);
    }
    assert.equal(await page.evaluate(() =>
        document.getElementById('PanelPart').getAttribute('aria-description')),
    spoken(PANEL_TABLE.accessibleDescription));
}

// Each caption measured in the page, in the face and size the page shows it: a button's within
// its content box, a radio button's within its label, a label's up to its neighbour or the
// panel's edge (the table's caption room) and not cut. In the layout in rows (a phone) a label's
// room is its cell, and every control stands inside the panel.
function measureCaptions(rows, inRows = false) {
    const panel = document.getElementById('Control_Panel');
    const panelBox = panel.getBoundingClientRect();
    const panelRight = panelBox.left + panel.clientLeft + panel.clientWidth -
        parseFloat(getComputedStyle(panel).paddingRight);
    return rows.map(({ name, kind, captionRoom }) => {
        const control = document.getElementById(name);
        const holder = kind === 'radio' ? control.parentElement : control;
        const text = [...holder.childNodes].find((node) => node.nodeType === Node.TEXT_NODE);
        const range = document.createRange();
        range.selectNodeContents(text);
        const caption = range.getBoundingClientRect();
        const box = holder.getBoundingClientRect();
        const style = getComputedStyle(holder);
        const inside = holder.clientWidth - parseFloat(style.paddingLeft) -
            parseFloat(style.paddingRight);
        const labelRoom = inRows ? box.width : captionRoom;
        const fits = (kind === 'button' ? caption.width <= inside
            : kind === 'radio' ? caption.right <= box.right
                : caption.right <= box.left + labelRoom &&
                    holder.scrollWidth <= holder.clientWidth) &&
            (!inRows || box.right <= panelRight + 0.5);
        return { name, caption: text.data, width: caption.width, fits };
    });
}

// The faces Chromium drew each caption of a letter of the Chinese, Japanese or Korean scripts in
// (its DevTools' platform fonts), by control; a radio button's caption is in its label.
async function captionFaces(page) {
    await page.devTools('DOM.enable');
    await page.devTools('CSS.enable');
    const { root } = await page.devTools('DOM.getDocument', { depth: 0 });
    const names = await page.evaluate(() => [...document.querySelectorAll(
        '#Control_Panel button, #Control_Panel .static, #Control_Panel .radio')]
        .filter((holder) => /[\u2e80-\ua4cf\uac00-\ud7a3]/.test(holder.textContent))
        .map((holder) => (holder.id ? `#${holder.id}` : `label:has(> #${holder.querySelector(
            'input').id})`)));
    const faces = {};
    for (const selector of names) {
        const { nodeId } = await page.devTools('DOM.querySelector',
            { nodeId: root.nodeId, selector });
        const { fonts } = await page.devTools('CSS.getPlatformFontsForNode', { nodeId });
        faces[selector] = fonts.map((font) => font.familyName);
    }
    return faces;
}

function withLang(url, lang) {
    return lang ? `${url}?lang=${encodeURIComponent(lang)}` : url;
}

// What the page shows of its language, without the fault.
function shown(page) {
    return page.evaluate(() => ({
        lang: document.documentElement.lang,
        title: document.title,
        heading: document.getElementById('PanelTitle').textContent,
        view: document.getElementById('ViewTitle').textContent,
        ended: document.getElementById('Ended').textContent,
        ok: document.getElementById('FaultOK').textContent,
        copyLink: document.getElementById('CopyLink').textContent,
        picture: document.getElementById('Image').getAttribute('aria-description'),
        hidden: getComputedStyle(document.body).visibility === 'hidden',
    }));
}

describe('languages', () => {
    it('chooses the catalogue as the desktop does', async () => {
        const page = await session.openPage();
        const cases = choices.cases.map((choice) => ({
            wanted: choice.wanted, catalogues: choice.catalogues || choices.catalogues,
        }));
        const chosen = await page.evaluate((all) => all.map((choice) =>
            catalogueFor(choice.wanted, choice.catalogues)), cases); // eslint-disable-line no-undef
        assert.deepEqual(chosen, choices.cases.map((choice) => choice.catalogue));
    });

    const CAPTIONED = PANEL_TABLE.controls
        .filter((c) => ['button', 'label', 'radio'].includes(c.kind))
        .map(({ name, kind, captionRoom }) => ({ name, kind, captionRoom }));
    // English and every language the site has a catalogue for, also one added later.
    const siteLanguages = fs.readdirSync(path.join(SITE, 'lang'))
        .filter((file) => file.endsWith('.js')).map((file) => file.slice(0, -3));
    // The smallest phone the page is held to, with a finger where the engine has one.
    const PHONE = { width: 360, height: 640, deviceScaleFactor: 1,
        touch: session.can('touchScreen') };
    // One page a language: its own texts, its panel's, every caption in its place on a desktop
    // and on a phone, then the fault dialog's text.
    for (const tag of ['en', ...siteLanguages]) {
        it(`shows the page in ${tag}, every caption in its place, on a desktop and a phone`,
            async () => {
                const page = await session.openPage(withLang(session.url, tag === 'en' ? '' : tag));
                if (LANGUAGES[tag]) {
                    const [title, heading, ended, ok, , copyLink] = LANGUAGES[tag];
                    const picture = panelCatalogue(tag).picture(
                        'Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.');
                    assert.ok(picture);
                    assert.deepEqual(await shown(page), {
                        lang: tag, title, heading, view: title, ended, ok, copyLink, picture,
                        hidden: false,
                    });
                }
                await assertPanelIn(page, tag);
                // Every caption that does not fit, so that a translator sees them all at once.
                const misfits = (measured, where) => measured.filter(({ fits }) => !fits)
                    .map(({ name, caption, width }) =>
                        `${where}${name} "${caption}" is ${width} wide`);
                assert.deepEqual(misfits(await page.evaluate(measureCaptions, CAPTIONED), ''), []);
                if (CJK_FACES[tag] && session.can('devTools')) {
                    // Measured in a face the page names, not in the empty boxes of one that
                    // lacks the characters.
                    const named = [...LATIN_FACES, ...CJK_FACES[tag]];
                    for (const [name, faces] of Object.entries(await captionFaces(page))) {
                        assert.ok(faces.some((face) => CJK_FACES[tag].includes(face)) &&
                            faces.every((face) => named.includes(face)), `${name}: ${faces}`);
                    }
                }
                try {
                    await page.setViewport(PHONE);
                    assert.equal(await page.evaluate(() => getComputedStyle(
                        document.getElementById('Control_Panel')).display), 'grid');
                    assert.deepEqual(misfits(await page.evaluate(measureCaptions, CAPTIONED, true),
                        'on a phone, '), []);
                } finally {
                    await page.resetViewport();
                }
                if (LANGUAGES[tag]) assert.equal(await equalBoundsFault(page), LANGUAGES[tag][4]);
            });
    }

    // A shared link carries the page's settings in the fragment, its language among them.
    describe('the address\'s fragment', () => {
        const CASES = [
            ['#A=3,-3,-5&lang=de', 'de'],
            ['#lang=pt_BR', 'pt-BR'],
            ['?lang=fr#A=3,-3,-5&lang=uk', 'uk'], // the link's choice before the query's
            ['?lang=fr#A=3,-3,-5', 'fr'],
            ['#A=3,-3,-5&lang=xx', 'en'], // a language there is no catalogue for
        ];
        for (const [address, tag] of CASES) {
            it(`index.html${address} is in ${tag}`, async () => {
                // Away first: a new fragment alone would not load the page again.
                await session.page.goto('about:blank');
                const page = await session.openPage(session.url + address);
                const { lang, title } = await shown(page);
                assert.deepEqual([lang, title], [tag, LANGUAGES[tag][0]]);
                const [start] = await page.evaluate(readPanel);
                assert.equal(start.text, panelCatalogue(tag).caption('Start'));
            });
        }
    });

    it('takes the underscore form of a language as the desktop writes it', async () => {
        const page = await session.openPage(withLang(session.url, 'pt_BR'));
        assert.equal((await shown(page)).lang, 'pt-BR');
    });

    it('is English, without a word, for a language it has no catalogue for', async () => {
        const page = await session.openPage(withLang(session.url, 'sv'));
        assert.deepEqual(await shown(page), {
            lang: 'en', title: LANGUAGES.en[0], heading: LANGUAGES.en[1], view: LANGUAGES.en[0],
            ended: LANGUAGES.en[2], ok: 'OK', copyLink: LANGUAGES.en[5],
            picture: 'Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.',
            hidden: false,
        });
    });

    // Headless browsers want English; Chromium can be told to want others.
    describe('the browser\'s languages', { skip: !session.can('devTools') }, () => {
        const want = (languages) => session.page.devTools('Emulation.setUserAgentOverride', {
            userAgent: '', acceptLanguage: languages,
        });
        after(() => want(''));

        it('choose the page\'s language where the address names none', async () => {
            await want('sv,pt-PT,en');
            const page = await session.openPage();
            assert.deepEqual(await page.evaluate(() => [...navigator.languages]),
                ['sv', 'pt-PT', 'en']);
            assert.equal((await shown(page)).title, LANGUAGES['pt-BR'][0]);
        });

        it('give way to the address\'s lang', async () => {
            await want('de');
            const page = await session.openPage(withLang(session.url, 'fr'));
            assert.equal((await shown(page)).title, LANGUAGES.fr[0]);
            const english = await session.openPage(withLang(session.url, 'en'));
            assert.equal((await shown(english)).lang, 'en');
        });
    });

    // Where the language writes 1,5 a field holding a comma says that the point is the decimal
    // mark, in its title and in a hint under it while it has the focus; it reads the same.
    const HINTS = {
        de: 'Das Dezimaltrennzeichen ist der Punkt: 1.5, nicht 1,5',
        uk: 'Десятковий роздільник — крапка: 1.5, а не 1,5',
        hu: 'A tizedesjel a pont: 1.5, nem 1,5',
        'zh-CN': null,
        ja: null,
        en: null,
    };
    for (const [tag, hint] of Object.entries(HINTS)) {
        it(`${hint ? 'hints at' : 'says nothing of'} a decimal comma in ${tag}`, async () => {
            const page = await session.openPage(withLang(session.url, tag));
            await page.typeInto('EditA1', '1,5');
            const seen = () => page.evaluate(() => {
                const field = document.getElementById('EditA1');
                const box = document.getElementById('DecimalHint');
                return {
                    title: field.getAttribute('title'),
                    shown: box !== null && !box.hidden ? box.textContent : null,
                };
            });
            assert.deepEqual(await seen(), { title: hint, shown: hint });
            await page.clickId('Button1');
            await assertCanvasShows(page, 'type EditA1 "1,5"\nsetting\n');
            // The hint goes with the focus; the title stays while the comma does.
            assert.deepEqual(await seen(), { title: hint, shown: null });
            await page.typeInto('EditA1', '1.5');
            assert.deepEqual(await seen(), { title: null, shown: null });
        });
    }

    // A site whose German catalogue is gone: the page loads in English and works; the browser
    // reports the file it could not load, nothing else.
    describe('a catalogue that fails to load', () => {
        let broken;
        let server;
        before(async () => {
            broken = fs.mkdtempSync(path.join(os.tmpdir(), 'hyperboloid-site-'));
            fs.cpSync(session.site, broken, { recursive: true });
            fs.rmSync(path.join(broken, 'lang', 'de.js'));
            server = await serve(broken);
        });
        after(() => {
            server.close();
            fs.rmSync(broken, { recursive: true, force: true });
        });
        beforeEach(() => session.page.takeErrors());

        it('leaves the page in English', async () => {
            const page = await session.openPage(withLang(`${server.url}index.html`, 'de'));
            assert.equal((await shown(page)).title, LANGUAGES.en[0]);
            assert.equal((await shown(page)).lang, 'en');
            await assertPanelIn(page, 'en');
            assert.equal(await equalBoundsFault(page), LANGUAGES.en[4]);
            for (const error of await page.takeErrors()) assert.match(error, /404|de\.js/);
        });
    });
});
