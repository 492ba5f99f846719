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
};

// A few of the panel's texts as a teacher of each language reads them: the Setting button, the
// first radio button, the horizontal angle's label and the lower x bound's accessible name.
const PANEL_TEXTS = {
    en: ['Setting', 'Rot. round x', 'Horiz. angle', 'Lower x bound'],
    de: ['Setzen', 'Drehung um x', 'Horiz. Winkel', 'Untere x-Grenze'],
    fr: ['Valider', 'Rot. autour de x', 'Angle horiz.', 'Borne inférieure de x'],
    es: ['Aplicar', 'Girar sobre x', 'Ángulo horiz.', 'Límite inferior de x'],
    'pt-BR': ['Aplicar', 'Girar no eixo x', 'Ângulo horiz.', 'Limite inferior de x'],
    it: ['Applica', 'Rot. attorno a x', 'Angolo orizz.', 'Limite inferiore di x'],
    pl: ['Ustaw', 'Obrót wokół x', 'Kąt poziomy', 'Dolna granica x'],
    ru: ['Задать', 'Вращ. вокруг x', 'Гориз. угол', 'Нижняя граница по x'],
    uk: ['Задати', 'Навколо осі x', 'Гориз. кут', 'Нижня межа за x'],
    'zh-CN': ['设置', '绕 x 轴旋转', '水平角', 'x 的下界'],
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

    for (const [tag, [title, heading, ended, ok, fault, copyLink]] of Object.entries(LANGUAGES)) {
        it(`shows the page in ${tag}`, async () => {
            const page = await session.openPage(withLang(session.url, tag === 'en' ? '' : tag));
            const picture = panelCatalogue(tag).picture(
                'Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.');
            assert.ok(picture);
            assert.deepEqual(await shown(page), {
                lang: tag, title, heading, view: title, ended, ok, copyLink, picture,
                hidden: false,
            });
            assert.equal(await equalBoundsFault(page), fault);
        });
    }

    const CAPTIONED = PANEL_TABLE.controls
        .filter((c) => ['button', 'label', 'radio'].includes(c.kind))
        .map(({ name, kind, captionRoom }) => ({ name, kind, captionRoom }));
    // English and every language the site has a catalogue for, also one added later.
    const siteLanguages = fs.readdirSync(path.join(SITE, 'lang'))
        .filter((file) => file.endsWith('.js')).map((file) => file.slice(0, -3));
    // The smallest phone the page is held to, with a finger where the engine has one.
    const PHONE = { width: 360, height: 640, deviceScaleFactor: 1,
        touch: session.can('touchScreen') };
    for (const tag of ['en', ...siteLanguages]) {
        it(`shows the panel in ${tag}, every caption in its place, on a desktop and a phone`,
            async () => {
                const page = await session.openPage(withLang(session.url, tag === 'en' ? '' : tag));
                await assertPanelIn(page, tag);
                for (const measured of await page.evaluate(measureCaptions, CAPTIONED)) {
                    const { name, caption, width, fits } = measured;
                    assert.ok(fits, `${name} "${caption}" is ${width} wide`);
                }
                try {
                    await page.setViewport(PHONE);
                    assert.equal(await page.evaluate(() => getComputedStyle(
                        document.getElementById('Control_Panel')).display), 'grid');
                    for (const measured of await page.evaluate(measureCaptions, CAPTIONED, true)) {
                        const { name, caption, width, fits } = measured;
                        assert.ok(fits, `on a phone, ${name} "${caption}" is ${width} wide`);
                    }
                } finally {
                    await page.resetViewport();
                }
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
        const page = await session.openPage(withLang(session.url, 'nl'));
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
            await want('nl,pt-PT,en');
            const page = await session.openPage();
            assert.deepEqual(await page.evaluate(() => [...navigator.languages]),
                ['nl', 'pt-PT', 'en']);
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
        'zh-CN': null,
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
