// What the page's document shows of its control panel, read in the page (page.evaluate), for the
// cases that hold the page to the panel table.
'use strict';

// What the document shows of each control of the panel, in document order.
function readPanel() {
    const kindOf = (element) => {
        if (element.tagName === 'BUTTON' && element.type === 'button') return 'button';
        if (element.tagName === 'INPUT' && element.type === 'text') return 'edit';
        if (element.tagName === 'INPUT' && element.type === 'radio') return 'radio';
        if (element.tagName === 'SPAN' && element.classList.contains('static') &&
            element.getAttribute('role') === 'note') return 'label';
        if (element.getAttribute('role') === 'slider') return 'trackbar';
        return `<${element.tagName} ${element.type || ''}>`;
    };
    const panel = document.getElementById('Control_Panel');
    // A radio button stands in the label that holds its caption.
    const controls = [...panel.children].map((child) =>
        (child.tagName === 'LABEL' ? child.querySelector('input') : child));
    return controls.map((element) => {
        const kind = kindOf(element);
        const caption = kind === 'radio' ? element.parentElement.textContent
            : kind === 'edit' ? element.defaultValue : element.textContent;
        const number = (name) => Number(element.getAttribute(name) || 0);
        return {
            name: element.id,
            kind,
            text: caption,
            accessibleName: element.getAttribute('aria-label') ??
                (kind === 'edit' ? '' : caption),
            accessibleDescription: element.getAttribute('aria-description'),
            maxLength: kind === 'edit' ? Math.max(element.maxLength, 0) : 0,
            minimum: number('aria-valuemin'),
            maximum: number('aria-valuemax'),
            value: kind === 'radio' ? Number(element.defaultChecked)
                : number('aria-valuenow'),
            enabled: !element.disabled,
            // The document's order is the tab order of what the Tab key can reach.
            tabbable: element.tabIndex === 0 && kind !== 'label',
        };
    });
}

module.exports = { readPanel };
