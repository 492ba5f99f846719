// The first picture of a page with no program behind it: a white picture put on the canvas as
// soon as the page's deferred scripts may run, timed as the web edition times its own.
'use strict';

(function () {
    const canvas = document.getElementById('Image');
    const picture = new ImageData(canvas.width, canvas.height);
    picture.data.fill(255);
    canvas.getContext('2d').putImageData(picture, 0, 0);
    const firstPicture = performance.now();
    window.hyperboloid = { state: () => ({ firstPicture }) };
})();
