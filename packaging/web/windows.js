// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's windows on the page, where only the page can mend them: the title bars' face, their
// pictures, and the hidden controls' reach. Names, roles, menus and dialogs are the program's.
'use strict';

function attendWindows(root) {
    // Qt 6.8.2 sets window titles in a face that few devices have, shown in the browser's
    // serif instead; they take the device's own interface face, as a desktop's titles do, at
    // the size of the controls' text.
    const style = document.createElement('style');
    style.textContent = `${NAMES.window} ${NAMES.titleBar} ${NAMES.titleName} { font: 12px system-ui, sans-serif; }`;
    root.appendChild(style);

    const mend = () => {
        // Qt only marks a hidden control aria-hidden, where Tab still reached it (a closed
        // menu's items, the fields a task does not ask for): it is out of the keyboard's reach
        // too (inert).
        root.querySelectorAll(`${NAMES.windowElements} > [aria-hidden]`).forEach(element => {
            element.inert = element.getAttribute('aria-hidden') === 'true';
        });
        // The title bar's icon and buttons are pictures without text; the title says the
        // window, and the window's own keys close it.
        root.querySelectorAll(`${NAMES.window} ${NAMES.titleBar} img:not([alt])`).forEach(image => {
            image.alt = '';
        });
    };
    new MutationObserver(mend).observe(root, {
        subtree: true, childList: true, attributes: true, attributeFilter: ['aria-hidden'],
    });
    mend();
    return style;
}
