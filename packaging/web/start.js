// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the trainer in the page, and keeps its files for use without a network.
'use strict';

// What the page does for Qt's windows once they are there: names and keyboard focus.
function attend(screen) {
    const container = () => screen.querySelector('#qt-shadow-container')?.shadowRoot;
    if (container())
        return attendWindows(container());
    const waiting = new MutationObserver(() => {
        if (container()) {
            waiting.disconnect();
            attendWindows(container());
        }
    });
    waiting.observe(screen, { childList: true, subtree: true });
}

function attendWindows(root) {
    // Qt gives a text field's accessible name ("Faktor", "Basis", "Seite a") to the page as
    // its name attribute, which screen readers do not read out; it goes to aria-label as well.
    const label = () => root.querySelectorAll('.qt-window-a11y-container input[name]').forEach(input => {
        if (input.getAttribute('aria-label') !== input.name)
            input.setAttribute('aria-label', input.name);
    });
    new MutationObserver(label).observe(root, {
        subtree: true, childList: true, attributes: true, attributeFilter: ['name'],
    });
    label();

    // A click on the main window while an exercise window is open, or on a picture, leaves
    // the keyboard with the page instead of a window; it goes back to where it was, as on the
    // desktop, where such a click does not take the keyboard.
    let focused = null;
    root.addEventListener('focusin', () => { focused = root.activeElement; });
    document.addEventListener('pointerup', () => setTimeout(() => {
        if (document.activeElement === document.body && focused?.isConnected)
            focused.focus();
    }));
}

(async () => {
    const laden = document.getElementById('laden');
    const stand = document.getElementById('stand');
    const screen = document.getElementById('screen');
    screen.style.display = 'none';
    try {
        await qtLoad({
            qt: {
                containerElements: [screen],
                entryFunction: window.mathetrainer_entry,
                onLoaded: () => {
                    laden.style.display = 'none';
                    screen.style.display = 'block';
                    attend(screen);
                },
                onExit: () => {
                    stand.textContent = 'Der Mathetrainer wurde beendet. Laden Sie die Seite neu, um ihn wieder zu starten.';
                    screen.style.display = 'none';
                    laden.style.display = 'flex';
                },
            },
        });
    } catch (error) {
        console.error(error);
        stand.textContent = 'Der Mathetrainer konnte nicht starten: ' + error;
    }
})();

if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch(error => console.warn('offline use:', error));
}
