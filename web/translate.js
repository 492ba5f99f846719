// The page in the user's language: the catalogue of the first language the user wants that one
// serves, the address's `lang` parameter (in its fragment, where a shared link carries it, or in
// its query) before the browser's languages. The catalogues are the
// desktop's (translations/*.ts), converted by the build into lang/TAG.js, each a call of
// hyperboloidCatalogue. Without a catalogue, or where one fails to load, the page stays English.
// Loaded in the page's head, so that a page about to be translated is not first shown in English.
'use strict';

// The catalogues there are: each one's language tag (its file's name and the page's lang) by its
// name ("pt_BR": "pt-BR"), which the build writes in.
const CATALOGUE_TAGS = JSON.parse('@CATALOGUES@');
const CATALOGUES = Object.keys(CATALOGUE_TAGS);
// Each catalogue's language in its own words, by tag ("de": "Deutsch"), which the build writes
// in from the catalogues themselves.
// For the page's About (help.js).
/* exported LANGUAGE_NAMES */
const LANGUAGE_NAMES = JSON.parse('@LANGUAGE_NAMES@');

// A text to translate, found by lupdate as the desktop's are; for the page's other scripts.
/* exported QT_TRANSLATE_NOOP */
function QT_TRANSLATE_NOOP(context, source) {
    return { context, source };
}

// The page's own texts outside the panel: element, what of it holds the text, and the text's
// context. The build writes each into the page in English (web/pagetexts.h), by which it is
// looked up.
const PAGE_TEXTS = [
    ['PanelTitle', 'text', 'ControlPanel'],
    ['ViewTitle', 'text', 'ViewWindow'],
    ['Image', 'aria-label', 'Page'],
    ['Image', 'aria-description', 'Picture'],
    ['Image', 'title', 'Picture'],
    ['HelpButton', 'aria-label', 'Guide'],
    ['HelpButton', 'title', 'Guide'],
    ['Loading', 'text', 'Page'],
    ['LoadFailed', 'text', 'Page'],
    ['LoadFailed', 'data-browser', 'Page'],
    ['Ended', 'text', 'Page'],
    ['FaultOK', 'text', 'Page'],
    ['ResetView', 'text', 'Picture'],
    ['ResetView', 'aria-description', 'Picture'],
    ['CopyLink', 'text', 'Page'],
    ['EdgeLabel', 'text', 'Picture'],
    ['CopyLink', 'aria-description', 'Page'],
    ['FullScreen', 'text', 'Page'],
    ['FullScreen', 'aria-description', 'Page'],
    ['SurfaceButton', 'text', 'SurfaceWindow'],
    ['SurfaceButton', 'aria-description', 'Page'],
    ['SurfaceTitle', 'text', 'SurfaceWindow'],
    ['SurfacePart', 'aria-description', 'SurfaceWindow'],
    ['ShowLettersText', 'text', 'SurfaceWindow'],
    ['ShowGorgeText', 'text', 'SurfaceWindow'],
    ['ShowMeridianText', 'text', 'SurfaceWindow'],
    ['ShowSecondText', 'text', 'SurfaceWindow'],
    ['SavePicture', 'text', 'Page'],
    ['SavePicture', 'aria-description', 'Page'],
    ['CopyPicture', 'text', 'Page'],
    ['CopyPicture', 'aria-description', 'Page'],
    ['SharePicture', 'text', 'Page'],
    ['SharePicture', 'aria-description', 'Page'],
    ['SaveVector', 'text', 'Page'],
    ['SaveVector', 'aria-description', 'Page'],
    ['PrintPictureButton', 'text', 'Page'],
    ['PrintPictureButton', 'aria-description', 'Page'],
];

// A language as Intl reads it: a tag, or a locale name as the desktop and its catalogues write
// one ("de_DE", "pt_BR").
function asLocale(text) {
    return new Intl.Locale(String(text).replace(/_/g, '-'));
}

// The catalogue that serves the first of `wanted` (language tags, most wanted first) it can, as
// the desktop chooses: English needs none; a catalogue serves its language in the same script,
// that of the language's own country first ("pt_BR" serves pt-PT, "zh_CN" serves zh-SG but not
// zh-TW). Returns its name, or '' for English.
function catalogueFor(wanted, catalogues) {
    for (const tag of wanted) {
        // English needs no catalogue: said before Intl, whose first use costs the page's start
        // tens of milliseconds on a slow phone.
        if (/^en(?:[-_]|$)/i.test(String(tag))) return '';
        let locale;
        try {
            locale = asLocale(tag).maximize();
        } catch (error) {
            continue; // not a language tag; the next one may be
        }
        if (locale.language === 'en') return '';
        let sameScript = '';
        for (const name of catalogues) {
            const served = asLocale(name).maximize();
            if (served.language !== locale.language || served.script !== locale.script) continue;
            if (served.region === locale.region) return name;
            if (!sameScript) sameScript = name;
        }
        if (sameScript) return sameScript;
    }
    return '';
}

// Whether the language of `tag` writes a decimal comma (1,5).
function writesDecimalComma(tag) {
    try {
        return new Intl.NumberFormat(tag).format(1.5).includes(',');
    } catch (error) {
        return false;
    }
}

// The language the address asks for: `lang` in its fragment (#A=3,-3,-5&lang=de, as a shared link
// carries the page's settings), else in its query (?lang=de); null where it names none.
function askedLanguage(address) {
    const fromFragment = new URLSearchParams(address.hash.replace(/^#/, '')).get('lang');
    return fromFragment || new URLSearchParams(address.search).get('lang');
}

// The panel's texts, which the build writes into the page in English from the panel table: each
// looked up by that English text in the table's contexts, captions in "ControlPanel", what a
// screen reader says in "ControlPanelAccessible". A control named by its caption in English gets
// a name of its own where the two differ in the language.
function translatePanel(translate) {
    const spoken = (text) => translate('ControlPanelAccessible', text);
    const part = document.getElementById('PanelPart');
    part.setAttribute('aria-description', spoken(part.getAttribute('aria-description')));
    // The acting controls' tooltips are their descriptions again (scene::HasTooltip).
    for (const control of document.querySelectorAll('#Control_Panel [title]')) {
        control.title = spoken(control.title);
    }
    for (const control of document.querySelectorAll('#Control_Panel [aria-description]')) {
        control.setAttribute('aria-description', spoken(control.getAttribute('aria-description')));
        // A radio button's caption is the text of the label around it.
        const holder = control.type === 'radio' ? control.parentElement : control;
        const caption = [...holder.childNodes].find((node) => node.nodeType === Node.TEXT_NODE);
        const named = control.hasAttribute('aria-label');
        const name = named ? control.getAttribute('aria-label') : caption && caption.data;
        if (caption) caption.data = translate('ControlPanel', caption.data);
        if (name && (named || spoken(name) !== caption.data)) {
            control.setAttribute('aria-label', spoken(name));
        }
    }
}

const translation = (function () {
    const asked = askedLanguage(location);
    const wanted = asked ? [asked] : Array.from(navigator.languages || [navigator.language]);
    const name = catalogueFor(wanted, CATALOGUES);
    const tag = name ? CATALOGUE_TAGS[name] : 'en';
    const file = `lang/${tag}.js`;
    let texts = null;
    let missing = false; // a catalogue was wanted and did not come

    const root = document.documentElement;
    root.lang = tag;
    let loaded = Promise.resolve(null);
    if (name) {
        // Hidden until its texts are in (style.css), or English if they never come.
        root.classList.add('translating');
        loaded = new Promise((resolve) => {
            window.hyperboloidCatalogue = (catalogueTag, catalogue) => {
                if (catalogueTag === tag) resolve(catalogue);
            };
            const script = document.createElement('script');
            script.src = file;
            // The page does without it (page.js): a catalogue that did not arrive, or that ran
            // without giving its texts (broken, or another language's), leaves the page English.
            script.dataset.optional = '';
            script.onerror = () => resolve(null);
            script.onload = () => resolve(null);
            document.head.append(script);
        });
    }

    function translate(context, source) {
        const translated = texts && texts[context] && texts[context][source];
        return translated || source;
    }

    function applyTexts() {
        document.title = translate('ViewWindow', document.title);
        for (const [id, where, context] of PAGE_TEXTS) {
            const element = document.getElementById(id);
            if (where === 'text') element.textContent = translate(context, element.textContent);
            else element.setAttribute(where, translate(context, element.getAttribute(where)));
        }
        translatePanel(translate);
    }

    const domReady = new Promise((resolve) => {
        if (document.readyState === 'loading') {
            document.addEventListener('DOMContentLoaded', resolve, { once: true });
        } else {
            resolve();
        }
    });
    const ready = Promise.all([loaded, domReady]).then(([catalogue]) => {
        texts = catalogue;
        if (name && !catalogue) {
            root.lang = 'en';
            missing = true;
        }
        if (catalogue) applyTexts();
        root.classList.remove('translating');
    });

    return {
        // Settled once the page shows its language.
        ready,
        // The catalogue the page's texts came from ("lang/de.js"); '' for English.
        get catalogue() {
            return texts ? file : '';
        },
        // A catalogue was wanted, and the page is English since it did not load.
        get missing() {
            return missing;
        },
        // The user's own language (`lang` or the browser's first) writes a decimal comma.
        // Asked once the page is drawn (Intl's number formats are slow to set up).
        get decimalComma() {
            return writesDecimalComma(asked || wanted[0] || 'en');
        },
        translate,
    };
})();

// `source` in the page's language; named as Qt's own, so that lupdate finds the page's texts.
function qsTranslate(context, source) {
    return translation.translate(context, source);
}

// Where the user's language writes a decimal comma, a field that holds a comma says that the
// point is the decimal mark: in its title, and, while it has the focus, in a hint under it, which
// screen readers announce. The value read does not change ("1,5" is still 1).
translation.ready.then(() => new Promise((resolve) => setTimeout(resolve))).then(() => {
    if (!translation.decimalComma) return;
    const text = qsTranslate('DecimalHint', 'The decimal mark is the point: 1.5, not 1,5');
    const hint = document.createElement('div');
    hint.id = 'DecimalHint';
    hint.className = 'decimalhint';
    hint.setAttribute('role', 'status');
    hint.hidden = true;
    document.body.append(hint);
    const update = (event) => {
        const field = event.target;
        const comma = field.value.includes(',');
        if (comma) field.title = text;
        else field.removeAttribute('title');
        const shown = comma && document.activeElement === field;
        if (shown) {
            const box = field.getBoundingClientRect();
            hint.style.left = `${box.left}px`;
            hint.style.top = `${box.bottom + 2}px`;
            hint.textContent = text;
        }
        hint.hidden = !shown;
    };
    for (const field of document.querySelectorAll('#Control_Panel input[type="text"]')) {
        if (field.disabled) continue;
        for (const type of ['input', 'focus', 'blur']) field.addEventListener(type, update);
    }
});
