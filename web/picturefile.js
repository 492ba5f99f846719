// The picture as a file, in the bar under Copy link: Save picture (hyperboloid.png, the
// canvas's 500 x 500 pixels, as the desktop saves them; Ctrl+S on the focused picture), Copy
// picture (the clipboard, where the browser lets a page write an image; Ctrl+C on the focused
// picture), Share picture (the system's share sheet, where the browser shares files), Save as SVG
// (the picture drawn again as its lines, with the fields' values under it, as the desktop's),
// and Print: the printed page is that vector picture alone (print.css), filled in before each
// print, the browser's own included.
'use strict';

document.addEventListener('hyperboloid-ready', (event) => {
    const page = event.detail;
    const program = page.program;
    const byId = (id) => document.getElementById(id);
    const canvas = byId('Image');
    const tell = page.statusLine(byId('PictureStatus'));
    const shareButton = byId('SharePicture');
    const captionTexts = program.cwrap('hb_caption_texts', 'string', []);
    const pictureSvg = program.cwrap('hb_picture_svg', 'string', ['string', 'string']);
    const NAME = 'hyperboloid';

    // The caption's texts in the page's language, in the program's order, each ended by U+0001.
    function translations() {
        return JSON.parse(captionTexts()).map(([context, text]) =>
            `${qsTranslate(context, text)}\u0001`).join('');
    }

    // The vector picture; '' where the program no longer remembers every line of it.
    function vectorPicture() {
        page.sendFields();
        return pictureSvg(page.checkedAxis(), translations());
    }

    function pictureBlob() {
        return new Promise((resolve, reject) => {
            canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('no picture'))),
                'image/png');
        });
    }

    function download(blob, name) {
        const address = URL.createObjectURL(blob);
        const link = document.createElement('a');
        link.href = address;
        link.download = name;
        link.hidden = true;
        document.body.append(link);
        link.click();
        link.remove();
        // Once the browser has taken the file.
        setTimeout(() => URL.revokeObjectURL(address), 60000);
    }

    function savePicture() {
        pictureBlob().then((blob) => download(blob, `${NAME}.png`),
            () => tell(qsTranslate('Page', 'The picture could not be saved')));
    }

    function saveVector() {
        const svg = vectorPicture();
        if (svg === '') {
            tell(qsTranslate('Page',
                'The picture holds more lines than the page remembers: save it as PNG'));
            return;
        }
        download(new Blob([svg], { type: 'image/svg+xml' }), `${NAME}.svg`);
    }

    // With the refusal Copy link tells, where the browser keeps the clipboard closed to images.
    function copyPicture() {
        const refused = () => tell(qsTranslate('Page', 'The browser refused the clipboard'));
        if (!window.isSecureContext || typeof ClipboardItem === 'undefined' ||
            !navigator.clipboard || !navigator.clipboard.write) {
            refused();
            return;
        }
        // The item takes the picture as it is now, while its PNG is still being made.
        const item = new ClipboardItem({ 'image/png': pictureBlob() });
        navigator.clipboard.write([item]).then(
            () => tell(qsTranslate('Page', 'Picture copied')), refused);
    }

    function pictureFile(blob) {
        return new File([blob], `${NAME}.png`, { type: 'image/png' });
    }

    // Where the browser shares files; a sample file asks, since a picture is made per share.
    function canShareFiles() {
        if (!navigator.canShare || !navigator.share) return false;
        try {
            const sample = pictureFile(new Blob([], { type: 'image/png' }));
            return navigator.canShare({ files: [sample] });
        } catch (error) {
            return false;
        }
    }

    function sharePicture() {
        pictureBlob().then((blob) => navigator.share({
            files: [pictureFile(blob)],
            title: qsTranslate('ViewWindow', 'Rotational Hyperboloid'),
        })).catch((error) => {
            // The user closing the share sheet is no failure.
            if (error && error.name !== 'AbortError') {
                tell(qsTranslate('Page', 'The picture could not be shared'));
            }
        });
    }

    // The printed page: the vector picture where there is one, else the canvas (print.css).
    function preparePrint() {
        const holder = byId('PrintPicture');
        holder.replaceChildren();
        const svg = vectorPicture();
        document.documentElement.classList.toggle('printvector', svg !== '');
        if (svg === '') return;
        const drawing = new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement;
        holder.append(document.importNode(drawing, true));
    }

    byId('SavePicture').addEventListener('click', savePicture);
    byId('CopyPicture').addEventListener('click', copyPicture);
    byId('SaveVector').addEventListener('click', saveVector);
    byId('PrintPictureButton').addEventListener('click', () => {
        preparePrint();
        window.print();
    });
    window.addEventListener('beforeprint', preparePrint);
    shareButton.hidden = !canShareFiles();
    // Once the program has ended there is no picture to hand on.
    page.afterCall(() => {
        if (program._hb_ended() === 1) byId('FileBar').hidden = true;
    });
    shareButton.addEventListener('click', sharePicture);
    canvas.addEventListener('keydown', (key) => {
        if (!(key.ctrlKey || key.metaKey) || key.altKey || key.shiftKey) return;
        if (key.key === 's' || key.key === 'S') {
            key.preventDefault();
            savePicture();
        } else if (key.key === 'c' || key.key === 'C') {
            key.preventDefault();
            copyPicture();
        }
    });
}, { once: true });
