// SPDX-License-Identifier: GPL-3.0-or-later
// Touch and mouse on Qt's windows: the page pans and zooms by touch, and a title bar's button
// takes a mouse's click in WebKit too.
'use strict';

// The page scrolls when a window is larger than the browser's view (the program makes Qt's
// screen as large as the largest window), and a pupil scrolls and zooms it by touch.
function attendPointer(root, style) {
    // Qt's windows take every touch for themselves (touch-action: none). Over their contents
    // the browser pans and zooms instead; taps still reach Qt, and title bars still move windows.
    style.textContent += ` ${NAMES.screenArea} div:not(${NAMES.titleBar}, ${NAMES.resizeOutline}) { touch-action: pan-x pan-y pinch-zoom; }`;
    // A touch that the browser takes over for panning is cancelled, which Qt 6.8 leaves
    // unhandled: it would keep that finger down and take no further tap. The touch ends off
    // every window instead, so that nothing it went down on is pressed.
    root.addEventListener('pointercancel', event => {
        if (event.pointerType !== 'touch' || !event.isTrusted)
            return;
        event.stopImmediatePropagation();
        event.target.dispatchEvent(new PointerEvent('pointerup', {
            pointerId: event.pointerId, pointerType: 'touch', isPrimary: event.isPrimary,
            clientX: -1e5, clientY: -1e5, bubbles: true, composed: true,
        }));
    }, true);

    // WebKit drops the click of a mouse on a title bar's button while the page is scrolled
    // sideways (press and release reach the button, the click never comes), so that a window
    // wider than the screen could not be closed. The release clicks it then, unless the
    // browser's own click follows at once.
    const titleButton = `${NAMES.titleBar} ${NAMES.titleButton}`;
    let pressed = null;
    root.addEventListener('pointerdown', event => {
        pressed = event.pointerType === 'mouse' ? event.target.closest?.(titleButton) : null;
    }, true);
    root.addEventListener('pointerup', event => {
        const button = pressed;
        pressed = null;
        if (!button || event.target.closest?.(titleButton) !== button)
            return;
        let clicked = false;
        const seen = () => { clicked = true; };
        button.addEventListener('click', seen, { capture: true, once: true });
        setTimeout(() => {
            button.removeEventListener('click', seen, { capture: true });
            if (!clicked && button.isConnected)
                button.click();
        });
    }, true);
}
